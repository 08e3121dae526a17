// Champion profiles U–V. See db.js for the field reference.

DB.def("Udyr", { cls: "Juggernaut", range: "melee", dmg: [0.6, 0.4, 0],
  r: { en: 3, pe: 1, cc: 2, po: 0, bu: 3, dp: 4, tk: 4, mo: 3, wc: 4, sp: 3, ea: 3, la: 3, su: 3, at: 2, dv: 3, pk: 2, tf: 3 },
  flags: "",
  spike: "Fast early clear and first item (Iceborn Gauntlet / Sunfire Aegis)",
  pros: ["Among the fastest jungle clears", "Blazing Stampede stun opens every gank", "Flexible AD, AP or tank builds"],
  cons: ["No dash to reach a carry past peel", "Kited by ranged carries with slows", "Low late-game reach in teamfights"],
  kitPros: ["Blazing Stampede speeds Udyr up and stuns each enemy the first time he hits them, a reliable gank opener.", "Wingborne Storm wraps Udyr in a storm that damages and slows nearby enemies while he fights.", "Iron Mantle shields him and heals on his next attacks, so Udyr takes camps and duels while staying healthy."],
  kitCons: ["Udyr has no dash or jump, so walls and slows from Ashe or Nasus stop him reaching his target.", "Blazing Stampede is plain to read, and Janna or Lulu knock Udyr back before his stun lands.", "His skirmish power falls behind scaling carries, so Udyr has to close games early through objectives."] });

DB.def("Urgot", { cls: "Juggernaut", range: "ranged", dmg: [0.9, 0, 0.1],
  r: { en: 2, pe: 2, cc: 3, po: 1, bu: 3, dp: 4, tk: 4, mo: 1, wc: 3, sp: 2, ea: 3, la: 4, su: 2, at: 3, dv: 1, pk: 3, tf: 4 },
  flags: "",
  spike: "Lvl 6 (Fear Beyond Death) and first item (Sundered Sky / Black Cleaver)",
  pros: ["Execute ultimate that fears the enemy team", "Shotgun knees shred frontline health bars", "Ranged juggernaut who bullies melee tops"],
  cons: ["Slowest walker among top laners", "Kited by ranged tops with dashes", "Fear Beyond Death misses leave no execute"],
  kitPros: ["Fear Beyond Death drags a wounded champion in to be executed and fears the enemies who watch it.", "Echoing Flames fires shotgun blasts from his legs for percent-health damage, melting frontliners.", "Disdain shields Urgot and flips the first champion it hits over him, stunning them."],
  kitCons: ["Urgot is slow and has only Disdain to close in, so ranged tops like Vayne or Kennen kite him.", "Fear Beyond Death only executes below a health threshold, so a full-health target breaks free of it.", "Purge slows Urgot's movement while it fires, so mobile carries step out of its range."] });

DB.def("Varus", { cls: "Marksman", range: "ranged", dmg: [0.55, 0.45, 0],
  r: { en: 2, pe: 2, cc: 3, po: 5, bu: 4, dp: 3, tk: 1, mo: 1, wc: 3, sp: 1, ea: 3, la: 3, su: 0, at: 2, dv: 0, pk: 4, tf: 4 },
  flags: "",
  spike: "First lethality item and Lvl 6 (Chain of Corruption)",
  pros: ["Long-range Piercing Arrow poke wins sieges", "Chain of Corruption opens fights from range", "Flexible lethality, on-hit or AP builds"],
  cons: ["Immobile marksman with no dash", "Caught easily by divers once the chain is spent", "Damage rests on landing long skillshots"],
  kitPros: ["Piercing Arrow charges up to cross a huge range, chipping enemies down before an objective fight.", "Chain of Corruption roots its target and spreads to nearby enemies, opening fights from afar.", "Hail of Arrows applies Grievous Wounds and slows, cutting Soraka or Aatrox healing in lane."],
  kitCons: ["Varus has no dash, so Rengar, Kha'Zix or Pyke kill him once Chain of Corruption is spent.", "Piercing Arrow is blocked by Yasuo's Wind Wall and Braum's Unbreakable, stopping his poke.", "Chain of Corruption is a single skillshot, and a miss leaves his team without an opener."] });

DB.def("Vayne", { cls: "Marksman", range: "ranged", dmg: [0.75, 0.05, 0.2],
  r: { en: 1, pe: 2, cc: 2, po: 0, bu: 3, dp: 5, tk: 1, mo: 4, wc: 2, sp: 3, ea: 1, la: 5, su: 1, at: 5, dv: 2, pk: 2, tf: 3 },
  flags: "needsPeel aa stealth",
  spike: "Two items (Blade of the Ruined King / Guinsoo's Rageblade) and Lvl 11",
  pros: ["Melts tanks with Silver Bolts true damage", "Late-game hypercarry who duels anyone", "Turns invisible with Tumble in her ultimate"],
  cons: ["Very weak early bot lane", "Short attack range for a marksman", "Needs peel from her team to survive"],
  kitPros: ["Silver Bolts deals true damage on every third hit, so Vayne shreds Ornn or Sion regardless of armor.", "Condemn knocks an enemy back and stuns them on a wall, peeling melee divers off Vayne.", "Final Hour makes each Tumble turn Vayne invisible, letting her dodge targeting mid-fight."],
  kitCons: ["Vayne's short range lets Caitlyn, Draven or Lucian bully her through the early lane.", "Tumble is her only dash, so layered crowd control from Leona or Nautilus pins her down.", "Condemn needs a wall nearby to stun, so open-field dives from Vi or Hecarim still reach her."] });

DB.def("Veigar", { cls: "Burst", range: "ranged", dmg: [0.05, 0.95, 0],
  r: { en: 2, pe: 3, cc: 4, po: 2, bu: 5, dp: 2, tk: 1, mo: 1, wc: 3, sp: 0, ea: 2, la: 5, su: 0, at: 1, dv: 0, pk: 3, tf: 4 },
  flags: "",
  spike: "Phenomenal Evil Power stacks and Lvl 6 (Primordial Burst)",
  pros: ["Ability power that grows without limit", "Event Horizon zones off a whole team", "Targeted execute ultimate on carries"],
  cons: ["No dash or blink to escape divers", "Slow to stack in the early lane", "Event Horizon can be walked around"],
  kitPros: ["Phenomenal Evil Power gains ability power for good, so a late Veigar one-shots almost any carry.", "Event Horizon cages an area and stuns any enemy that walks through its wall.", "Primordial Burst deals more damage the lower the target's health, a sure finisher on carries."],
  kitCons: ["Veigar has no dash, so Fizz or Zed reach him before Event Horizon is placed.", "Dark Matter lands after a long delay, so moving targets walk out of his main damage spell.", "Baleful Strike stacking is slow in lanes where Syndra or LeBlanc keep him off minions."] });

DB.def("Velkoz", { cls: "Artillery", range: "ranged", dmg: [0, 0.75, 0.25],
  r: { en: 2, pe: 2, cc: 3, po: 5, bu: 4, dp: 3, tk: 1, mo: 1, wc: 4, sp: 0, ea: 3, la: 4, su: 0, at: 3, dv: 0, pk: 3, tf: 4 },
  flags: "knockup",
  spike: "Lvl 6 (Life Form Disintegration Ray) and first item (Luden's Companion)",
  pros: ["True damage passive burns through tanks", "Long-range poke and zoning", "Ray melts enemies grouped in a line"],
  cons: ["Stuck in place while channeling his ray", "Channel broken by any hard crowd control", "Every damage spell is a skillshot"],
  kitPros: ["Organic Deconstruction turns three spell hits into true damage, cutting through tanks.", "Plasma Fission splits at right angles, letting Vel'Koz hit targets hidden behind minions.", "Tectonic Disruption knocks up enemies in an area after a short delay, peeling or starting fights."],
  kitCons: ["Life Form Disintegration Ray is a channel, so Malphite or Vi knock him out of it at once.", "Vel'Koz has no dash, so assassins like Fizz or Qiyana reach him before he combos.", "His spells are slow, and mobile targets such as Ezreal or Kai'Sa avoid Void Rift and Plasma Fission."] });

DB.def("Vex", { cls: "Burst", range: "ranged", dmg: [0.05, 0.95, 0],
  r: { en: 2, pe: 3, cc: 4, po: 2, bu: 5, dp: 2, tk: 1, mo: 3, wc: 4, sp: 0, ea: 3, la: 3, su: 0, at: 1, dv: 3, pk: 4, tf: 4 },
  flags: "antiDash2",
  spike: "Lvl 6 (Shadow Surge) and first item (Luden's Companion)",
  pros: ["Punishes dash-heavy champions", "Shadow Surge resets chain her through fights", "Fast waveclear with Mistral Bolt"],
  cons: ["Loses her edge against champions without dashes", "Immobile outside Shadow Surge", "Fear reaches only a short distance"],
  kitPros: ["Doom 'n Gloom charges her next spell to fear, and the fear interrupts dashes, punishing mobile divers hard.", "Shadow Surge dashes to a marked champion and resets on a takedown, chaining her through a fight.", "Personal Space shields Vex and damages nearby enemies, a quick answer to a melee jump."],
  kitCons: ["Against immobile champions like Garen or Nasus, Vex loses the Gloom marks that fuel her kit.", "Shadow Surge's first projectile is a skillshot, and Zhonya's Hourglass stops the follow-up.", "Her fear has short range, so long-range mages like Xerath outtrade her from a distance."] });

DB.def("Vi", { cls: "Diver", range: "melee", dmg: [1, 0, 0],
  r: { en: 4, pe: 1, cc: 4, po: 0, bu: 4, dp: 3, tk: 3, mo: 3, wc: 3, sp: 1, ea: 4, la: 3, su: 0, at: 2, dv: 4, pk: 4, tf: 4 },
  flags: "lockdown knockup",
  spike: "Lvl 6 (Cease and Desist) and first item (Trinity Force / Eclipse)",
  pros: ["Unstoppable targeted ultimate onto carries", "Strong early ganks with Vault Breaker", "Armor shred helps her team burn tanks"],
  cons: ["Commits fully once she uses her ultimate", "Little peel for her own carries", "Lands among enemies with no way back out"],
  kitPros: ["Cease and Desist locks onto a champion and knocks them up, with Vi unstoppable on the way.", "Denting Blows shreds armor with every third hit, helping her team burn down frontliners.", "Vault Breaker charges and dashes, knocking back the first enemy to start a gank."],
  kitCons: ["After Cease and Desist, Vi lands next to the enemy team, and Malzahar or Lissandra lock her down.", "Vault Breaker's charge reveals her plan, letting Ahri or Ezreal dodge before she dashes.", "Vi gives her carries little protection, so teams with Zed or Kha'Zix pick off her backline."] });

DB.def("Viego", { cls: "Skirmisher", range: "melee", dmg: [0.9, 0.1, 0],
  r: { en: 2, pe: 0, cc: 2, po: 0, bu: 4, dp: 4, tk: 2, mo: 4, wc: 3, sp: 2, ea: 3, la: 4, su: 3, at: 3, dv: 4, pk: 2, tf: 4 },
  flags: "aa",
  spike: "First item (Blade of the Ruined King) and Lvl 6 (Heartbreaker)",
  pros: ["Resets through fights by possessing champions", "On-hit damage that shreds tanky targets", "Mist of Harrowed Path hides his ganks"],
  cons: ["Needs the first kill to start his resets", "Crowd control stops him once he commits", "Burst before his first reset ends his fight"],
  kitPros: ["Sovereign's Domination lets Viego possess a fallen champion, taking their spells and healing.", "Heartbreaker blinks to a wounded enemy for heavy damage and knocks back those around them.", "Blade of the Ruined King deals current-health damage on hit and heals, shredding tanky targets."],
  kitCons: ["Viego's resets need kills, so teams with Janna or Taric deny the first takedown and stop him.", "Spectral Maw has to charge for range and stun length, so Viego's only stun is slow to set up.", "Once possession wears off Viego is often deep in the enemy team, where Leona or Lissandra catch him."] });

DB.def("Viktor", { cls: "Battlemage", range: "ranged", dmg: [0.05, 0.95, 0],
  r: { en: 1, pe: 3, cc: 3, po: 3, bu: 4, dp: 4, tk: 1, mo: 1, wc: 5, sp: 1, ea: 2, la: 5, su: 0, at: 1, dv: 0, pk: 2, tf: 4 },
  flags: "",
  spike: "Lvl 6 (Chaos Storm) and two items (Luden's / Rabadon's)",
  pros: ["Elite waveclear and late scaling", "Chaos Storm zones whole teamfights", "Gravity Field peels divers"],
  cons: ["No dash to escape assassins", "Weak early trades before his upgrades", "Needs farm and time to evolve his kit"],
  kitPros: ["Chaos Storm lingers over a fight, damaging and interrupting enemies as it follows Viktor's targets.", "Gravity Field slows and then stuns enemies who stay inside, a strong zone against melee divers.", "Siphon Power shields Viktor and empowers his next attack, winning short trades in lane."],
  kitCons: ["Viktor has no dash, so Kassadin or Zed reach him before Gravity Field goes down.", "His early damage is low, so Syndra or Talon pressure Viktor before his upgrades arrive.", "Gravity Field needs time to stun, so Vi or Nocturne with a committed dive get through it."] });

DB.def("Vladimir", { cls: "Battlemage", range: "ranged", dmg: [0.05, 0.95, 0],
  r: { en: 2, pe: 0, cc: 1, po: 2, bu: 4, dp: 4, tk: 3, mo: 2, wc: 3, sp: 2, ea: 2, la: 5, su: 5, at: 2, dv: 2, pk: 1, tf: 4 },
  flags: "",
  spike: "Lvl 6 (Hemoplague) and two items (Riftmaker / Rabadon's Deathcap)",
  pros: ["Huge sustain through Transfusion", "Sanguine Pool dodges key spells", "Late-game area burst with Hemoplague"],
  cons: ["Weak early lanes against bullies", "No hard crowd control for his team", "Grievous Wounds dents his healing"],
  kitPros: ["Sanguine Pool makes Vladimir untargetable, dodging a Lux Final Spark or Malphite's Unstoppable Force.", "Hemoplague amplifies damage taken by every enemy it hits and heals Vladimir when it bursts.", "Transfusion heals Vladimir on every cast and becomes crimson-empowered every few casts."],
  kitCons: ["Vladimir has no hard crowd control, so his team relies on others to hold targets in place.", "Grievous Wounds from Executioner's Calling or Oblivion Orb cuts Transfusion's sustain.", "Early lanes against Renekton or Pantheon punish his slow start before Hemoplague."] });
