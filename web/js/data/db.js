// Champion profile registry. The profile scripts (profiles-1.js to profiles-7.js) fill it while
// the page loads; nothing changes it afterwards. This comment is their field reference.
//
// DB.def("Id", { ...profile }) registers a champion, or amends one already registered: every
// field given replaces the stored field whole (a later `r` replaces all 17 ratings, a later
// `pros` the whole list); fields not given keep their values. `id` is added by def.
//
// Ids are the Data Dragon champion ids: ASCII letters, case-sensitive, sometimes unlike the
// display name ("MonkeyKing" is Wukong, "KSante" is K'Sante, "Chogath" is Cho'Gath). Profiles
// carry no display name; that comes from the statistics.
//
// Fields, in the order the profile scripts write them:
//   cls      official subclass, one of:
//              Assassin, Skirmisher          (slayers)
//              Juggernaut, Diver             (fighters)
//              Burst, Battlemage, Artillery  (mages)
//              Marksman
//              Catcher, Enchanter            (controllers)
//              Vanguard, Warden              (tanks)
//              Specialist
//            "Marksman" marks a basic-attack and projectile carrier, "Assassin" a burst threat.
//   range    basic-attack reach: "melee" or "ranged".
//   dmg      [physical, magic, true] share of the champion's typical damage; each a multiple
//            of 0.05 from 0 to 1, the three summing to exactly 1.
//   r        17 integer ratings, 0 (none) to 5 (the best of the roster), all present, in this
//            order (roster mean in brackets, to calibrate against):
//              en  engage: starting fights on the enemy's terms (5: Malphite, Leona)     [2.3]
//              pe  peel / disengage: keeping divers off a carry (5: Janna, Braum)        [1.9]
//              cc  crowd control, amount and reliability (5: Leona, Lissandra)           [2.7]
//              po  poke before a fight (5: Xerath, Jayce)                                [1.5]
//              bu  burst: damage in one short combo (5: Annie, Fizz); at least 1        [3.4]
//              dp  sustained damage per second (5: Aphelios, Fiora)                      [3.0]
//              tk  durability (5: Malphite, Dr. Mundo)                                   [2.0]
//              mo  mobility (5: Katarina, Kayn)                                          [2.6]
//              wc  waveclear (5: Anivia, Sivir)                                          [2.9]
//              sp  split push: winning a side lane alone (5: Fiora, Tryndamere)          [1.6]
//              ea  early game, levels 1 to 6 (5: Draven, Elise)                          [3.3]
//              la  late game, full build (5: Kassadin, Aphelios); at least 1            [3.5]
//              su  sustain: healing and staying in lane or fight (5: Aatrox, Soraka)     [1.4]
//              at  anti-tank: shredding high-health, high-resist targets (5: Vayne)      [1.6]
//              dv  dive onto the backline (5: Camille, Kha'Zix)                          [2.3]
//              pk  pick potential: catching one target alone (5: Ahri, Blitzcrank)       [2.7]
//              tf  teamfight value (5: Amumu, Galio); at least 1                        [3.6]
//   flags    mechanics the engine reacts to, tokens separated by single spaces, "" for none.
//            A level-2 token replaces its level-1 token; never write both.
//              antiAD / antiAD2    kit scales against physical damage (2: Malphite, Rammus tier)
//              antiAP / antiAP2    kit scales against magic damage (2: Galio, Kassadin tier)
//              antiAA              blinds, dodges or blocks basic attacks
//              antiDash / antiDash2  grounds, stops or punishes dashes (2: Poppy's W, Vex)
//              antiProj            blocks or reflects projectiles
//              antiCC              cleanses or ignores crowd control
//              lockdown            point-and-click hard crowd control
//              knockup             provides airborne crowd control
//              knockupUser         wants allied knock-ups
//              needsPeel           immobile hypercarry
//              enchanter           shields or heals allies
//              stealth             goes invisible (descriptive only)
//              aa                  relies on basic attacks
//              globalUlt           ultimate reaches across the map (descriptive only)
//   spike    when the champion comes online, one line of 10 to 78 characters: levels,
//            ultimates, items.
//   pros     3 short draft-level strengths, as a rule without a closing full stop.
//   cons     3 short draft-level weaknesses, the same way.
//   kitPros  optional: 3 sentences of roughly 65 to 110 characters ending with a full stop,
//            on what named abilities do for the champion's side.
//   kitCons  present exactly when kitPros is: 3 such sentences on what the kit leaves open,
//            often naming the champions that exploit it.
//   note     optional: one sentence the details drawer shows above the profile, for what a reader
//            must know to trust it (a kit remade after the statistics were gathered).
//
// Layout of one registration: id, cls, range and dmg on the first line, the whole r map on the
// second, then one line each for flags, spike, pros, cons, kitPros, kitCons and note, indented two
// spaces; a blank line between champions. Texts are plain ASCII in double quotes.
const DB = {
  champs: {},
  def(id, profile) {
    const rec = Object.hasOwn(DB.champs, id) ? DB.champs[id] : { id };
    Object.assign(rec, profile);
    DB.champs[id] = rec;
  },
};
