// Drafting engine: pure operations over DB, STATS and FAMOUS that build a champion catalogue once
// and then score picks, bans, lane matchups and team compositions for a draft.
// Every score is a sum of named parts in win-rate points; nothing is cached between calls.
// Plain script: one page-wide object, no DOM, reads no data until init().
'use strict';

const Engine = (() => {
  // ---------------------------------------------------------------- constants

  const ROLES = ['Top', 'Jungle', 'Mid', 'ADC', 'Support'];
  const RKEYS = ['en', 'pe', 'cc', 'po', 'bu', 'dp', 'tk', 'mo', 'wc', 'sp', 'ea', 'la', 'su', 'at', 'dv', 'pk', 'tf'];

  // A role is viable for a champion by its share of the champion's games, or by pick rate
  // when it is still a real part of the champion's games.
  const VIABLE_SHARE = 0.06;
  const VIABLE_PICK = 0.006;
  const VIABLE_PICK_MIN_SHARE = 0.03;

  const TIER_CUTS = [[0.08, 'S'], [0.28, 'A'], [0.62, 'B'], [0.86, 'C']];

  // Fallback ratings by class tag. Data Dragon lists a champion's main class first: its row is
  // applied last, so it decides where two tags disagree ("Fighter", "Assassin" is a fighter).
  const TAG_RATINGS = {
    Tank: { tk: 5, en: 4, cc: 4, bu: 1, dp: 1 },
    Fighter: { tk: 3, dp: 4, sp: 3, dv: 3 },
    Assassin: { bu: 5, mo: 4, dv: 5, tk: 1, pk: 4 },
    Mage: { bu: 4, po: 3, wc: 4, tk: 1 },
    Marksman: { dp: 5, la: 4, tk: 0, wc: 3 },
    Support: { pe: 4, cc: 3 },
  };
  // The class of the main (first) tag; a fighter or a champion without tags is a skirmisher.
  const TAG_CLASS = { Marksman: 'Marksman', Assassin: 'Assassin', Mage: 'Battlemage', Tank: 'Vanguard',
    Support: 'Enchanter' };
  // Durability (tk) by Data Dragon's defense rating 1-10: the median tk of the curated profiles with
  // that rating. A rating of 0 means unknown (Data Dragon writes all four as 0); the tags decide.
  const DEFENSE_TK = [1, 1, 1, 1, 2, 3, 4, 4, 5, 5];
  // A mage is ranged unless its main class is a melee one (Galio, Kassadin, Gragas are tagged mages).
  const MELEE_MAIN = ['Tank', 'Fighter', 'Assassin'];
  const TAG_ROLES = [[['Marksman'], ['ADC']], [['Support'], ['Support']], [['Mage', 'Assassin'], ['Mid']],
    [['Tank'], ['Top', 'Jungle']]];

  const VEC_KEYS = ['dw', 'phys', 'mag', 'tru', 'front', 'engage', 'peel', 'cc', 'poke', 'dive', 'wc', 'pick',
    'tf', 'sp', 'su', 'dmg', 'anti', 'ea', 'la', 'dash', 'aa', 'proj', 'hyper', 'squishy', 'knockup',
    'knockupUser', 'enchanter', 'ranged'];

  // The lane estimate (matchup): lane data shrunk toward a prior of kit terms and famous counters.
  // Sizes measured by tools/eval on the lane results of 16.02 and 16.03 (README, Advice quality).
  // Games at which lane data and the prior weigh equally: true lane edges spread about 2 points
  // around the champions' own win rates (16.02 lane data: 4 / 0.081^2 log-odds = 600 games).
  const MATCHUP_PRIOR_GAMES = 600;
  // Win-rate points per strength level of a famous counter: the list measures about a third of the
  // 1.2 it was written for (0.37 on 16.02 results, 0.33 on 16.03, same-lane entries before review).
  const FAMOUS_PTS = 0.35;
  const DATA_SCALE = 25; // win-rate points per unit of log-odds
  const SMOOTH_WINS = 2;
  const SMOOTH_GAMES = 4;
  const KIT_CAP = 3;
  // Kit terms: win-rate points per unit of each term's feature (kitFeatures), fitted on both
  // patches' results. A term without an effect of the right sign has size 0 and shows no label.
  const KIT_TERMS = {
    tankyCC: 0.4, // sturdy crowd control against an assassin (0.40 fitted; was 1.5)
    lockdown: 0.15, // lockdown or anti-dash against a mobile champion (0.15; was 1)
    range: 0, // ranged against melee: wrong sign for whole games (-0.13; was 0.8)
    antiTank: 0, // anti-tank damage against a tank: no effect (0.06 ± 0.36; was 1)
    armor: 0.9, // per anti-AD level (0.6 or 1) against a mostly physical champion (0.88; was 1.2)
    mr: 0, // per anti-AP level against a mostly magic champion: sign flips between patches (was 1.2)
    early: 0, // per point of early-game rating: lane strength does not carry to the game (was 0.3)
  };

  const OFF_META_PROVEN_GAMES = 1500;
  const MIN_PART = 0.05;
  const HALF_WEIGHT_NOTE = 'half weight off-meta: another role can bring this';
  const BOT_LANE_NOTE = ' (bot-lane 2v2, half weight)';
  // Rarely played: below RARE_PICK pick rate in a role a champion pays up to RARE_COST, falling linearly
  // to 0 at RARE_PICK (was 1.2 below 0.4 %). Design values, set on the shipped data: picks under 1 %
  // (Sion, Cho'Gath, Morgana Mid) reached the top five on team fit alone; their role win rates come from
  // specialists the advised player is not. 46 of the 250 viable role records are under 1 %.
  const RARE_PICK = 0.01;
  const RARE_COST = 4;
  const COUNTER_ELSEWHERE = 0.6; // famous counters outside the lane count at this share
  const BLIND_MIN_PICK = 0.004;
  const BAN_LIMIT = 12;
  // A ban is suggested only in a role that holds at least this share of the champion's games: the
  // shipped data lists 6-10 % shares for picks nobody drafts there (Yasuo ADC 9.1 %, Morgana Mid 7.1 %).
  const BAN_ROLE_SHARE = 0.15;

  // Threats (the kit against the enemy composition). Sizes and conditions are the design's; the limits
  // keep one kit fact below a strong lane matchup: on the shipped lane data 95 % of same-lane pairs with
  // 1,000+ games lie within ±4.3 win-rate points. Held out
  // (tools/eval/win.js, the lane opponent the only known enemy), the threats group fits a multiplier of
  // 0.73 ± 0.15 of its size; before the limits and the known-share weighting it fitted 0.18 ± 0.04.
  const THREAT_PART_MAX = 2; // any one threat part, either way
  const THREATS_MAX = 3.5; // the threats group as a whole, either way
  const ANTI_AA_MAX = 2; // shuts down auto-attackers (was 3)
  const FRONT_MIN = -2; // anti-tank against their frontline (was −2.5 to 4)
  const FRONT_MAX = 2;
  const DASH_MAX = 2; // punishes their dashes (was 4)
  const PROJ_MAX = 1.5; // blocks their projectiles (was 2.5)
  // Rules that state the same fact: only the largest of each set counts (indexes into THREAT_RULES).
  const DAMAGE_TYPE_RULES = [0, 1, 3]; // tank, anti-AD kit, anti-AP kit against one damage type
  const ENGAGE_ANSWER_RULES = [10, 14]; // disengage, cleanse
  const THREATS_LIMITED_NOTE = `threats count at most ${THREATS_MAX} points in all`;

  const COMP_LABEL = {
    frontline: ['Adds frontline', 'Team lacks frontline'],
    engage: ['Adds engage', 'No engage'],
    peel: ['Adds peel for carries', 'Little peel'],
    cc: ['Adds crowd control', 'Low CC'],
    waveclear: ['Adds waveclear', 'Low waveclear'],
    damage: ['Adds damage', 'Low damage'],
    antitank: ['Adds anti-tank damage', 'No anti-tank'],
    range: ['Adds range', 'All-melee risk'],
    mix: ['Balances AD/AP damage', 'Makes damage one-sided'],
  };
  const COMP_NEEDS = Object.keys(COMP_LABEL);
  const TEAM_PART_MIN = 0.25;
  // Team needs: the difference a pick makes to this team's needs beyond what it makes to a typical team
  // (that much is in its role win rate already), weighed 0.4 with no own pick, 0.15 more per pick.
  // Measured against an average pick alone, held out (tools/eval/win.js), team parts fitted 0.19 ± 0.08
  // of their size: they counted again what the win rate holds.
  const TEAM_WEIGHT_EMPTY = 0.4;
  const TEAM_WEIGHT_PER_PICK = 0.15;

  const TEAM_LEVELS = [['Frontline', 'front', 5], ['Engage', 'engage', 5], ['Peel', 'peel', 5], ['CC', 'cc', 18],
    ['Poke', 'poke', 15], ['Dive', 'dive', 18], ['Waveclear', 'wc', 18], ['Anti-tank', 'anti', 5]];

  const IDENTITIES = [
    ['Engage / teamfight', (r) => r.en + r.tf],
    ['Poke / siege', (r) => 1.3 * r.po + 0.7 * r.wc],
    ['Pick', (r) => r.pk + 0.6 * r.cc + 0.4 * r.mo],
    ['Dive', (r) => r.dv + 0.6 * r.mo + 0.4 * r.bu],
    ['Protect the carry', (r) => 1.4 * r.pe + 0.6 * r.la],
    ['Split push', (r) => 1.6 * r.sp + 0.4 * r.mo],
  ];

  const AD_WARNING = 0.78;
  const AP_WARNING = 0.72;
  const SHARE_EPS = 1e-9; // summed shares carry rounding noise: exactly 78 % must not read as more

  // Win estimate: the chance that blue wins, from win-rate points summed as log-odds (DATA_SCALE points
  // per unit). Each part's points are multiplied by the share of them that held up on held-out games:
  // fitted together by maximum likelihood on the 16.03 lane results of 5,918 pairs (5.5 M games) from
  // statistics of 16.02 alone (tools/eval/win.js; standard errors 0.011 and 0.015).
  const WIN_STRENGTH = 0.8; // champion strength in role, metaPoints per member (fitted 0.810)
  const WIN_LANES = 0.93; // lane estimates beyond both champions' strength (fitted 0.934)
  // Composition: the team-fit needs of the advice (compScore) beyond what each pick brings to a typical
  // team, blue's minus red's. Lane results have one pick a side, where this is 0 by design: no held-out
  // outcome tests it, so it counts at a quarter of the weight of a complete team's fit, at most 1.5 points.
  const WIN_COMP = 0.25;
  const WIN_COMP_MAX = 1.5;

  // ---------------------------------------------------------------- catalogue state

  // Public tables keep their identity across init(), so callers may hold on to them.
  const champs = {};
  const byKey = {};
  const tiers = {};
  const avgVec = {};
  let order = []; // catalogue order of ids
  let famous = Object.create(null); // counter id -> victim id -> {s, why}
  let synergy = Object.create(null); // id -> partner id -> {s, why}
  let lanes = {}; // role -> the statistics' lane rows (indexLanes)
  let laneIndex = null; // role -> index over its lane rows, built on first use (indexLanes)
  const kits = new Map(); // id -> kit traits (kitTraits)
  let kept = freshKept(); // what scoring keeps between calls: only what no draft changes

  // ---------------------------------------------------------------- small helpers

  const logit = (p) => Math.log(p / (1 - p));
  const sat = (x, k) => 1 - Math.exp(-Math.max(0, x) / k);
  const clamp = (x, lo, hi) => Math.max(lo, Math.min(hi, x));
  const pct = (x, digits) => remembered(digits, x);
  const grouped = (n) => remembered('grouped', n);
  const has = (obj, key) => obj != null && Object.prototype.hasOwnProperty.call(obj, key);
  const champ = (id) => (has(champs, id) ? champs[id] : null);
  const inSet = (set, id) => set != null && (typeof set.has === 'function' ? set.has(id) : Array.isArray(set) && set.includes(id));

  // Texts of numbers, kept: every redraw formats the same statistics again. The reader's locale
  // digit grouping (for game counts) is slow to set up, so it is made on first use.
  const numberTexts = new Map(); // format (digits or 'grouped') -> number -> text
  let grouping = null;
  function remembered(format, x) {
    let texts = numberTexts.get(format);
    if (!texts) numberTexts.set(format, (texts = new Map()));
    let text = texts.get(x);
    if (text === undefined) {
      if (format === 'grouped') text = (grouping ||= new Intl.NumberFormat(undefined, { maximumFractionDigits: 0 })).format(x);
      else text = (100 * x).toFixed(format);
      texts.set(x, text);
    }
    return text;
  }

  function freshKept() {
    return {
      blind: Object.create(null), // role -> blind-pick table (blindTable)
      parts: new Map(), // store key -> champion id -> parts and result (keep)
      flex: new Map(), // champion id -> flex detail (flexText)
      usual: new Map(), // role -> champion id -> what the pick brings a typical team (usualGain)
      countersOf: null, // victim id -> ids with a famous counter row against it (countersOf)
      candidates: Object.create(null), // role -> its candidates (candidatesOf)
      typical: Object.create(null), // role -> a typical team's base for team fit (typicalBase)
    };
  }

  function clearTable(t) { for (const k of Object.keys(t)) delete t[k]; }

  // ---------------------------------------------------------------- catalogue (init, addChampion)

  // Start-up runs once per page load, so its loops are plain indexed ones: the code is still cold
  // (interpreted), and there iterators, destructuring and spreads allocate and cost most of the time.
  function init() {
    const stats = typeof STATS !== 'undefined' ? STATS : {};
    const db = typeof DB !== 'undefined' ? DB : {};
    const fam = typeof FAMOUS !== 'undefined' ? FAMOUS : {};
    for (const t of [champs, byKey, tiers, avgVec]) clearTable(t);
    order = [];
    famous = Object.create(null);
    synergy = Object.create(null);
    kits.clear();
    kept = freshKept();
    lanes = stats.matchups || {};
    laneIndex = null;

    const profiles = db.champs || {};
    const entries = stats.champs || {};
    const ids = Object.keys(entries);
    for (let i = 0; i < ids.length; i++) {
      const id = ids[i];
      putChampion(id, entries[id], has(profiles, id) ? profiles[id] : undefined);
    }
    const counters = fam.counters || [];
    for (let i = 0; i < counters.length; i++) {
      const row = counters[i]; // [counter, victim, s, why]
      const counter = row[0];
      const victim = row[1];
      if (!champ(counter) || !champ(victim)) continue;
      (famous[counter] ||= Object.create(null))[victim] = { s: row[2], why: row[3] };
    }
    const synergies = fam.synergies || [];
    for (let i = 0; i < synergies.length; i++) {
      const row = synergies[i]; // [a, b, s, why]
      const a = row[0];
      const b = row[1];
      if (!champ(a) || !champ(b)) continue;
      (synergy[a] ||= Object.create(null))[b] = { s: row[2], why: row[3] };
      (synergy[b] ||= Object.create(null))[a] = { s: row[2], why: row[3] };
    }
    for (const role of ROLES) {
      onFirstRead(avgVec, role, computeAverages);
      onFirstRead(tiers, role, computeTiers);
    }
  }

  // Role averages and tiers are public tables that start-up leaves unbuilt: a role's entry is built
  // on its first read (a getter that replaces itself with the value). They stand for the catalogue
  // init built, so addChampion settles them before it changes the catalogue.
  function onFirstRead(table, role, build) {
    Object.defineProperty(table, role, {
      configurable: true,
      enumerable: true,
      get() {
        const value = build(role);
        Object.defineProperty(table, role, { value, writable: true, configurable: true, enumerable: true });
        return value;
      },
    });
  }

  function settleRoleTables() {
    for (const role of ROLES) {
      void avgVec[role]; // the read builds it
      void tiers[role];
    }
  }

  function addChampion(id, st, profile) {
    settleRoleTables();
    const c = putChampion(id, st, profile);
    kept = freshKept(); // a new or changed record may change any pair
    return c;
  }

  function putChampion(id, st, profile) {
    st = st || {};
    const generated = !profile;
    const prof = profile || fallbackProfile(st);
    // The profile's fields, then the catalogue's, every record in one shape whatever its profile
    // holds (scoring reads records in hot code, which is made for the shapes it meets).
    const c = {
      id,
      cls: prof.cls,
      range: prof.range,
      dmg: prof.dmg,
      r: prof.r,
      flags: prof.flags,
      spike: prof.spike,
      pros: prof.pros,
      cons: prof.cons,
      kitPros: prof.kitPros,
      kitCons: prof.kitCons,
      note: prof.note, // a profile's remark, rare
      key: st.key,
      name: st.name,
      title: st.title || '',
      ban: st.ban || 0,
      generated,
      flagSet: flagWords(prof.flags),
      roles: {},
      vec: null,
    };
    const rows = st.roles || {};
    const roles = Object.keys(rows);
    let viable = false;
    for (let i = 0; i < roles.length; i++) {
      const rs = (c.roles[roles[i]] = roleRecord(rows[roles[i]]));
      if (rs.viable) viable = true;
    }
    if (!viable) {
      for (const role of guessRoles(st.tags || [])) c.roles[role] = { share: 0.5, wr: 0.5, pr: 0, games: 0, viable: true };
    }
    c.vec = vec(c);
    const kit = kitTraits(c);
    kits.set(id, kit);
    if (!has(champs, id)) order.push(id);
    champs[id] = c;
    if (st.key) byKey[st.key] = id; // key 0 means none
    return c;
  }

  function flagWords(flags) { // tokens separated by single spaces
    const words = String(flags || '').split(' ');
    const set = new Set();
    for (let i = 0; i < words.length; i++) if (words[i]) set.add(words[i]);
    return set;
  }

  function roleRecord(row) { // [share, wr, pr, games]
    return { share: row[0], wr: row[1], pr: row[2], games: row[3], viable: isViable(row[0], row[2]) };
  }

  function isViable(share, pr) {
    return share >= VIABLE_SHARE || (pr >= VIABLE_PICK && share >= VIABLE_PICK_MIN_SHARE);
  }

  // A profile for a champion without a curated one, estimated from its class tags and Data Dragon info.
  function fallbackProfile(st) {
    const tags = st.tags || [];
    const info = st.info || { attack: 5, defense: 5, magic: 5 };
    const r = {};
    for (const k of RKEYS) r[k] = 2;
    for (const tag of [...tags].reverse()) if (has(TAG_RATINGS, tag)) Object.assign(r, TAG_RATINGS[tag]);
    const defense = st.info ? Math.round(Number(st.info.defense)) : 0; // absent: unknown
    if (defense >= 1 && defense <= 10) r.tk = DEFENSE_TK[defense - 1];
    const cls = has(TAG_CLASS, tags[0]) ? TAG_CLASS[tags[0]] : 'Skirmisher';
    const ranged = tags.includes('Marksman') || (tags.includes('Mage') && !MELEE_MAIN.includes(tags[0]));
    const phys = info.attack / Math.max(1, info.attack + info.magic);
    const round2 = (x) => Math.round(x * 100 + 1e-9) / 100;
    return {
      cls,
      range: ranged ? 'ranged' : 'melee',
      dmg: [round2(phys), round2(1 - phys), 0],
      r,
      flags: tags.includes('Marksman') ? 'aa needsPeel' : '',
      spike: 'Unknown: no curated profile yet',
      pros: ['New champion: ratings estimated from Riot\'s class tags'],
      cons: ['No curated matchup knowledge yet; treat suggestions with care'],
    };
  }

  function guessRoles(tags) {
    const hit = TAG_ROLES.find(([want]) => want.some((t) => tags.includes(t)));
    return hit ? hit[1] : ['Top'];
  }

  // ---------------------------------------------------------------- champion vector

  // flag(word), marksman and ranged are 0-1: exact for a champion, fractions for an averaged profile.
  function vector(r, dmg, flag, marksman, ranged) {
    const hi = Math.max(r.bu, r.dp);
    const dw = 0.15 + 0.85 * (0.6 * hi + 0.4 * Math.min(r.bu, r.dp)) / 5;
    return {
      dw,
      phys: dw * dmg[0],
      mag: dw * dmg[1],
      tru: dw * dmg[2],
      front: Math.max(0, r.tk - 2),
      engage: Math.max(0, r.en - 2),
      peel: Math.max(0, r.pe - 2),
      cc: r.cc,
      poke: r.po,
      dive: r.dv,
      wc: r.wc,
      pick: r.pk,
      tf: r.tf,
      sp: r.sp,
      su: r.su,
      dmg: hi / 5,
      anti: Math.max(0, r.at - 2),
      ea: r.ea,
      la: r.la,
      dash: Math.max(0, r.mo - 3),
      aa: dw * Math.max(marksman, flag('aa')),
      proj: dw * ranged * Math.max(marksman, r.po >= 4 ? 1 : 0),
      hyper: flag('needsPeel'),
      squishy: r.tk <= 1 && r.mo <= 1 && dw > 0.6 ? 1 : 0,
      knockup: flag('knockup'),
      knockupUser: flag('knockupUser'),
      enchanter: flag('enchanter'),
      ranged,
    };
  }

  function vec(c) {
    return vector(c.r, c.dmg, (f) => (c.flagSet.has(f) ? 1 : 0),
      c.cls === 'Marksman' ? 1 : 0, c.range === 'ranged' ? 1 : 0);
  }

  function averageVec(p) {
    return vector(p.r, p.dmg, (f) => p.flagP[f] || 0, p.flagP.marksman || 0, p.flagP.ranged || 0);
  }

  function zeroVec() {
    const v = {};
    for (const k of VEC_KEYS) v[k] = 0;
    return v;
  }

  // Component-wise sum of two vectors, written out so every vector keeps one shape (the hot path of team fit).
  function addVec(a, b) {
    return {
      dw: a.dw + b.dw, phys: a.phys + b.phys, mag: a.mag + b.mag, tru: a.tru + b.tru,
      front: a.front + b.front, engage: a.engage + b.engage, peel: a.peel + b.peel, cc: a.cc + b.cc,
      poke: a.poke + b.poke, dive: a.dive + b.dive, wc: a.wc + b.wc, pick: a.pick + b.pick,
      tf: a.tf + b.tf, sp: a.sp + b.sp, su: a.su + b.su, dmg: a.dmg + b.dmg,
      anti: a.anti + b.anti, ea: a.ea + b.ea, la: a.la + b.la, dash: a.dash + b.dash,
      aa: a.aa + b.aa, proj: a.proj + b.proj, hyper: a.hyper + b.hyper, squishy: a.squishy + b.squishy,
      knockup: a.knockup + b.knockup, knockupUser: a.knockupUser + b.knockupUser,
      enchanter: a.enchanter + b.enchanter, ranged: a.ranged + b.ranged,
    };
  }

  const ZERO_VEC = Object.freeze(zeroVec());

  // Sum of champion vectors; an empty list sums to all zeros (one shared, frozen vector).
  const sumVec = (list) => list.reduce(addVec, ZERO_VEC);

  // ---------------------------------------------------------------- role averages, meta points, tiers

  // avgVec[role]: the vector of the role's average profile.
  function computeAverages(role) {
    let total = 0;
    const sums = new Float64Array(RKEYS.length); // weighted ratings, in RKEYS order
    const dmg = [0, 0, 0];
    const flagP = {};
    let w = 0;
    const count = (f) => { flagP[f] = (flagP[f] || 0) + w; };
    for (let i = 0; i < order.length; i++) {
      const c = champs[order[i]];
      const rs = c.roles[role];
      if (!rs || !rs.viable) continue;
      w = Math.max(0.001, rs.pr);
      total += w;
      for (let k = 0; k < RKEYS.length; k++) sums[k] += w * c.r[RKEYS[k]];
      for (let j = 0; j < 3; j++) dmg[j] += w * c.dmg[j];
      c.flagSet.forEach(count);
      if (c.cls === 'Marksman' && !c.flagSet.has('marksman')) count('marksman');
      if (c.range === 'ranged' && !c.flagSet.has('ranged')) count('ranged');
    }
    // A role nobody plays has no typical champion: its average is all zeros rather than 0/0.
    if (total === 0) return zeroVec();
    const r = {};
    for (let k = 0; k < RKEYS.length; k++) r[RKEYS[k]] = sums[k] / total;
    for (let j = 0; j < 3; j++) dmg[j] /= total;
    for (const f of Object.keys(flagP)) flagP[f] /= total;
    return averageVec({ r, dmg, flagP });
  }

  // Win-rate points above 50 %, shrunk for small samples and niche picks.
  function metaPoints(c, role) {
    const rs = c.roles[role];
    if (!rs || !rs.games) return 0;
    const conf = rs.games / (rs.games + 3000) * clamp(rs.pr / 0.01, 0.25, 1);
    return clamp((rs.wr - 0.5) * 100 * conf, -4, 4);
  }

  // tiers[role]: the role's tier letters by champion id.
  function computeTiers(role) {
    const ranked = [];
    for (let i = 0; i < order.length; i++) {
      const c = champs[order[i]];
      const rs = c.roles[role];
      if (rs && rs.viable) ranked.push({ id: c.id, value: metaPoints(c, role) + 0.35 * Math.log(1 + 100 * rs.pr) });
    }
    ranked.sort((a, b) => b.value - a.value);
    const t = {};
    for (let i = 0; i < ranked.length; i++) t[ranked[i].id] = tierLetter(i / ranked.length);
    return t;
  }

  function tierLetter(q) {
    for (let i = 0; i < TIER_CUTS.length; i++) if (q < TIER_CUTS[i][0]) return TIER_CUTS[i][1];
    return 'D';
  }

  // ---------------------------------------------------------------- matchup primitives

  function viableRoles(c) {
    return ROLES.filter((role) => c.roles[role] && c.roles[role].viable)
      .sort((a, b) => c.roles[b].share - c.roles[a].share);
  }

  // viableRoles(c)[0], without the list: the viable role of the largest share, the first on ties.
  function mainRole(c) {
    let main;
    for (let i = 0; i < ROLES.length; i++) {
      const role = ROLES[i];
      const rs = c.roles[role];
      if (rs && rs.viable && (main === undefined || rs.share > c.roles[main].share)) main = role;
    }
    return main;
  }

  // The lane a role plays in: marksman and support share the bot lane.
  const LANE_OF = { Top: 'top', Jungle: 'jungle', Mid: 'mid', ADC: 'bot', Support: 'bot' };

  // What the lane estimate reads of a champion, worked out once when the champion is added:
  // the kit terms' traits and the lane of its main role (famous counters count in a lane only
  // between champions whose main roles play there).
  function kitTraits(c) {
    const flag = (f) => c.flagSet.has(f);
    const anti = (kind) => (flag(kind + '2') ? 1 : flag(kind) ? 0.6 : 0);
    const main = mainRole(c);
    return {
      id: c.id,
      name: c.name,
      lane: main ? LANE_OF[main] : null,
      range: c.range,
      assassin: c.cls === 'Assassin' || (c.r.bu >= 5 && c.r.tk <= 1),
      sturdyCC: c.r.tk >= 4 && c.r.cc >= 4,
      lock: flag('lockdown') || flag('antiDash') || flag('antiDash2'),
      antiAD: anti('antiAD'),
      antiAP: anti('antiAP'),
      physHeavy: c.dmg[0] > 0.7, // mostly physical damage
      magHeavy: c.dmg[1] > 0.7,
      mo: c.r.mo,
      tk: c.r.tk,
      at: c.r.at,
      ea: c.r.ea,
    };
  }

  // The kit terms over two champions' traits, from A's side: each term's unit feature (+1 in A's
  // favour, -1 against, 0 when it does not apply; the armor and MR terms carry the kit's anti level,
  // the early term the difference of early ratings), written into f in the order of KIT_TERM_OF.
  // A term's points are its feature times its size in KIT_TERMS; mirrored pairs share one size, so
  // kitPrior(A, B).e is -kitPrior(B, A).e.
  function kitFeatures(A, B, f) {
    // The traits that are not fractions are read and compared on every call: a read or comparison
    // that only some pairs reach leaves the optimized code without its type, and the first pair to
    // reach it throws that code away. (Reading a fraction allocates in code not yet optimized.)
    const aAssassin = A.assassin;
    const bAssassin = B.assassin;
    const aMobile = A.mo >= 4;
    const bMobile = B.mo >= 4;
    const aTanky = A.tk >= 4;
    const bTanky = B.tk >= 4;
    const aShreds = A.at >= 4;
    const bShreds = B.at >= 4;
    f[0] = A.sturdyCC && bAssassin ? 1 : 0;
    f[1] = B.sturdyCC && aAssassin ? -1 : 0;
    f[2] = A.lock && bMobile ? 1 : 0;
    f[3] = B.lock && aMobile ? -1 : 0;
    f[4] = A.range === B.range ? 0 : A.range === 'ranged' ? 1 : -1;
    f[5] = aShreds && bTanky ? 1 : 0;
    f[6] = bShreds && aTanky ? -1 : 0;
    f[7] = B.physHeavy ? A.antiAD : 0;
    f[8] = A.physHeavy ? -B.antiAD : 0;
    f[9] = B.magHeavy ? A.antiAP : 0;
    f[10] = A.magHeavy ? -B.antiAP : 0;
    f[11] = A.ea - B.ea;
    return f;
  }

  // Term names (mirrored pairs share one) and labels, in kitFeatures order.
  const KIT_TERM_OF = ['tankyCC', 'tankyCC', 'lockdown', 'lockdown', 'range', 'antiTank', 'antiTank',
    'armor', 'armor', 'mr', 'mr', 'early'];
  const KIT_SIZES = KIT_TERM_OF.map((t) => KIT_TERMS[t]);
  const KIT_LABELS = [
    (B) => `tanky CC vs ${B.name}'s burst`,
    (B) => `${B.name}'s tanky CC vs your burst`,
    (B) => `lockdown vs ${B.name}'s mobility`,
    (B) => `${B.name} locks down your mobility`,
    (B, v) => (v > 0 ? 'ranged vs melee' : 'melee vs ranged'),
    (B) => `anti-tank vs ${B.name}`,
    (B) => `${B.name} shreds tanks`,
    (B) => `armor kit vs AD ${B.name}`,
    (B) => `${B.name}'s armor kit vs your AD`,
    (B) => `MR kit vs AP ${B.name}`,
    (B) => `${B.name}'s MR kit vs your AP`,
    (B, v) => (v > 0 ? 'stronger early' : 'weaker early'),
  ];

  // Lane edge of A over B from the two kits alone, with the labels of the terms that contributed
  // and each applying term's unit feature by term name (what a refit of KIT_TERMS reads).
  function kitPrior(A, B) {
    const b = kits.get(B.id);
    const f = [];
    const e = kitEdge(kits.get(A.id), b, f);
    const why = [];
    const features = {};
    for (let i = 0; i < f.length; i++) {
      if (f[i] === 0) continue;
      const term = KIT_TERM_OF[i];
      features[term] = (features[term] || 0) + f[i];
      const v = KIT_SIZES[i] * f[i];
      if (v !== 0) why.push(KIT_LABELS[i](b, v));
    }
    return { e, why, features };
  }

  // The kit edge alone, from two champions' traits; f receives the features. Terms that do not
  // apply, or have size 0, would add a zero, which leaves the sum as it is: they are skipped (the
  // blind-pick tables take tens of thousands of kit edges, and start-up code boxes every sum).
  const KIT_SIZED = KIT_SIZES.flatMap((size, i) => (size !== 0 ? [i] : []));
  function kitEdge(a, b, f) {
    kitFeatures(a, b, f);
    let e = 0;
    for (let j = 0; j < KIT_SIZED.length; j++) {
      const i = KIT_SIZED[j];
      if (f[i] !== 0) e += KIT_SIZES[i] * f[i];
    }
    return clamp(e, -KIT_CAP, KIT_CAP);
  }

  // Lane data: the statistics list a pair once, in the row of the lesser id (by character code), as
  // [other id, wins of the lesser id, games] in a flat list per champion. The rows are indexed on
  // first use, every role at once (so the lookups that follow never build): per role, the place of
  // every champion in its rows and, per ordered pair of places as the rows list it, the pair's
  // number (from 1; 0: none) into `wins` and `games`.
  function indexLanes() {
    laneIndex = Object.create(null);
    for (const role of Object.keys(lanes)) {
      const rows = lanes[role] || {};
      const owners = Object.keys(rows);
      const place = new Map();
      let count = 0;
      for (let r = 0; r < owners.length; r++) {
        if (!place.has(owners[r])) place.set(owners[r], place.size);
        const row = rows[owners[r]];
        for (let j = 0; j < row.length; j += 3) if (!place.has(row[j])) place.set(row[j], place.size);
        count += row.length / 3;
      }
      const n = place.size;
      const pairs = new Int32Array(n * n);
      const wins = new Int32Array(count + 1);
      const games = new Int32Array(count + 1);
      let k = 0;
      for (let r = 0; r < owners.length; r++) {
        const at = place.get(owners[r]) * n;
        const row = rows[owners[r]];
        for (let j = 0; j < row.length; j += 3) {
          pairs[at + place.get(row[j])] = ++k;
          wins[k] = row[j + 1];
          games[k] = row[j + 2];
        }
      }
      laneIndex[role] = { place, n, pairs, wins, games };
    }
    return laneIndex;
  }

  // The number of a's pair with b in a role's lane index: positive when the row is a's (a the lesser
  // id), negative when it is b's, 0 when the statistics list no such pair.
  function lanePair(t, a, b) {
    if (a === b) return 0;
    const lesser = a < b;
    const i = t.place.get(lesser ? a : b);
    const j = t.place.get(lesser ? b : a);
    if (i === undefined || j === undefined) return 0;
    const k = t.pairs[i * t.n + j];
    return lesser || k === 0 ? k : -k;
  }

  // Smoothed log-odds of a record's wins.
  const laneOdds = (wins, games) => logit((wins + SMOOTH_WINS) / (games + SMOOTH_GAMES));

  // The lane record of a against b in a role: {wins, games, odds (smoothed log-odds of a's wins)}, or null.
  function laneRecord(a, b, role) {
    const t = (laneIndex || indexLanes())[role];
    const k = t ? lanePair(t, a, b) : 0;
    if (k === 0) return null;
    const games = t.games[Math.abs(k)];
    const wins = k > 0 ? t.wins[k] : games - t.wins[-k];
    return { wins, games, odds: laneOdds(wins, games) };
  }

  // a's own shrunk win rate in the role as log-odds: the lane record is measured against it.
  const baseLogit = (A, role) => logit(0.5 + metaPoints(A, role) / 100);

  // Lane data (g games at log-odds `odds`) shrunk toward the kit estimate.
  const laneData = (g, odds, kitE, base) =>
    (g * DATA_SCALE * (odds - base) + MATCHUP_PRIOR_GAMES * kitE) / (g + MATCHUP_PRIOR_GAMES);

  const NO_EDGE = Object.freeze({ s: 0, why: '' });

  // The prior's share of a lane estimate: the kit estimate and a famous counter weigh as much as
  // MATCHUP_PRIOR_GAMES games of lane data.
  const priorShare = (games) => MATCHUP_PRIOR_GAMES / (games + MATCHUP_PRIOR_GAMES);
  const priorWeight = (rec) => (rec ? priorShare(rec.games) : 1);

  // A famous counter enters a lane matchup only when both champions' main roles play in one lane;
  // across lanes it is a counter across the map (counterParts), not a lane result.
  const sameMainLane = (a, b) => a.lane !== null && a.lane === b.lane;

  // A pair's lane estimate (lane data shrunk toward the kit edge e, or e alone without a record) and
  // its total with a famous edge s, where w is the prior's share (priorWeight); matchupOf and
  // matchupTotal both compute through these two.
  const laneEstimate = (rec, e, base) => (rec ? laneData(rec.games, rec.odds, e, base) : e);
  const totalOf = (data, w, s) => data + w * FAMOUS_PTS * s;

  function matchupOf(A, B, role, base) {
    const kit = kitPrior(A, B);
    const rec = laneRecord(A.id, B.id, role);
    const f = sameMainLane(kits.get(A.id), kits.get(B.id)) ? famousEdge(A.id, B.id) : NO_EDGE;
    const data = laneEstimate(rec, kit.e, base);
    return {
      data,
      games: rec ? rec.games : 0,
      wr: rec ? rec.wins / rec.games : null,
      famous: f.s,
      why: f.why,
      kit,
      kitWeight: priorWeight(rec),
      total: totalOf(data, priorWeight(rec), f.s),
    };
  }

  // matchupOf(A, B, role, base).total without the texts and records around it, reading the lane
  // index in place (the blind-pick tables need tens of thousands of totals).
  const kitScratch = [];
  function matchupTotal(A, B, role, base) {
    const a = kits.get(A.id);
    const b = kits.get(B.id);
    const e = kitEdge(a, b, kitScratch);
    const s = sameMainLane(a, b) ? famousEdge(a.id, b.id).s : 0;
    const t = (laneIndex || indexLanes())[role];
    const k = t ? lanePair(t, a.id, b.id) : 0;
    if (k === 0) return totalOf(e, 1, s);
    const games = t.games[Math.abs(k)];
    const wins = k > 0 ? t.wins[k] : games - t.wins[-k];
    return totalOf(laneData(games, laneOdds(wins, games), e, base), priorShare(games), s);
  }

  function matchup(a, b, role) {
    const A = champs[a];
    return matchupOf(A, champs[b], role, baseLogit(A, role));
  }

  // The famous counter edge of a over b; the row in a's favour wins when both exist.
  function famousEdge(a, b) {
    const mine = famous[a] && famous[a][b];
    if (mine) return { s: mine.s, why: mine.why };
    const theirs = famous[b] && famous[b][a];
    if (theirs) return { s: -theirs.s, why: theirs.why };
    return NO_EDGE;
  }

  // Not viable in the role, yet an acceptable off-meta candidate for it.
  function offMetaOK(c, role) {
    const rs = c.roles[role];
    if (rs && rs.viable) return false;
    const proven = !!rs && rs.games >= OFF_META_PROVEN_GAMES;
    switch (role) {
      case 'Jungle': return false; // pathing, clears and smite
      case 'ADC': return proven || (c.range === 'ranged' && c.vec.dw >= 0.6);
      case 'Support': return proven || c.r.cc >= 3 || c.r.pe >= 3;
      default: return proven || (!c.flagSet.has('enchanter') && (c.vec.dw >= 0.45 || c.r.tk >= 4));
    }
  }

  // ---------------------------------------------------------------- draft context

  function context(draft) {
    const own = draft.side;
    const opp = own === 'blue' ? 'red' : 'blue';
    const taken = new Set();
    for (const id of draft.bans || []) if (id) taken.add(id);
    for (const side of ['blue', 'red']) for (const s of draft[side] || []) if (s && s.id) taken.add(s.id);
    const ownTeam = assignRoles(draft[own] || []);
    const oppTeam = assignRoles(draft[opp] || []);
    return {
      draft,
      own,
      opp,
      taken,
      ownTeam,
      oppTeam,
      pool: draft.pool || null,
      mastery: draft.mastery || null,
      openOwn: openRoles(ownTeam),
      openOpp: openRoles(oppTeam),
      oppVec: sumVec(oppTeam.map((m) => champs[m.id].vec)),
      oppTypical: sumVec(oppTeam.map((m) => avgVec[m.role])),
      oppCount: oppTeam.length,
      scopes: new Map(), // role -> what every candidate of the role shares (laneScope)
      enemy: null, // the enemy summary (threatParts)
      openRules: null, // the threat rules the enemy summary lets apply (threatParts)
      typical: null, // enemy summaries with some enemies counted as typical, by mask (summaryWithTypical)
      famous: null, // per enemy, every candidate's famous edge against it (famousAgainst)
      famousAny: null, // the candidates with any of those edges
    };
  }

  const openRoles = (team) => ROLES.filter((role) => !team.some((m) => m.role === role));

  // Slots with a role keep it; the others get the most likely free roles (first strictly best wins).
  function assignRoles(slots) {
    const known = [];
    const unknown = [];
    for (const s of slots || []) {
      if (!s || !s.id || !champ(s.id)) continue;
      // A role name outside ROLES is treated as unknown rather than trusted into the role tables.
      if (ROLES.includes(s.role)) {
        if (known.length < ROLES.length) known.push({ id: s.id, role: s.role, inferred: false });
      } else unknown.push(s.id);
    }
    const free = ROLES.filter((role) => !known.some((m) => m.role === role));
    // Only more than five slots could leave champions without a free role or a place in the team
    // (two known in one role leave a role free); those are left out.
    const placed = unknown.slice(0, Math.min(free.length, ROLES.length - known.length));
    const roles = fitRoles(placed, free);
    return known.concat(placed.map((id, i) => ({ id, role: roles[i], inferred: true })));
  }

  // The most likely roles for champions among the free roles, one role each (at most as many
  // champions as roles): the assignment with the highest joint likelihood of the role shares.
  function fitRoles(ids, free) {
    const fit = ids.map((id) => free.map((role) => {
      const rs = champs[id].roles[role];
      return Math.log((rs ? rs.share : 0) + 0.002);
    }));
    let best = [];
    let bestScore = -Infinity;
    const pick = [];
    const used = free.map(() => false);
    (function search(i, score) {
      if (i === ids.length) {
        if (score > bestScore) { bestScore = score; best = pick.slice(); }
        return;
      }
      for (let j = 0; j < free.length; j++) {
        if (used[j]) continue;
        used[j] = true;
        pick.push(j);
        search(i + 1, score + fit[i][j]);
        pick.pop();
        used[j] = false;
      }
    })(0, 0);
    return best.map((j) => free[j]);
  }

  // The candidate's lane opponents: the first enemy member in each facing role, with its weight.
  const LANE_FACING = {
    Top: [['Top', 1]],
    Jungle: [['Jungle', 0.7]],
    Mid: [['Mid', 1]],
    ADC: [['ADC', 1], ['Support', 0.5]],
    Support: [['Support', 1], ['ADC', 0.5]],
  };

  // The lane opponent with this id, or null (a loop, not a closure: hot paths call it per enemy).
  function laneOpponent(lane, id) {
    for (let k = 0; k < lane.length; k++) if (lane[k].id === id) return lane[k];
    return null;
  }

  function laneOpponents(ctx, role) {
    const out = [];
    for (const [r, weight] of LANE_FACING[role] || []) {
      const m = ctx.oppTeam.find((x) => x.role === r);
      if (m) out.push({ id: m.id, role: r, weight });
    }
    return out;
  }

  // ---------------------------------------------------------------- candidate scoring

  // The admission rule: off-meta picks get half of positive threat and team parts; tiny parts are dropped.
  function admission(parts, offMeta) {
    // `extra` carries fields a part shows beside its label (a lane part's win rate, `wr`).
    return function add(group, value, label, detail, extra) {
      detail = detail || '';
      if (offMeta && (group === 'threats' || group === 'team') && value > 0) {
        value /= 2;
        detail = detail ? `${detail} · ${HALF_WEIGHT_NOTE}` : HALF_WEIGHT_NOTE;
      }
      if (Math.abs(value) >= MIN_PART) parts.push(extra ? { group, value, label, detail, ...extra } : { group, value, label, detail });
    };
  }

  // Scores a candidate: its total is summed as the parts are found, without keeping them; the parts
  // are found again when first read (a ranking scores every candidate, a page shows a few).
  function scoreCandidate(ctx, id, role, opts) {
    opts = opts || {};
    const laneEdge = tallyCandidate(ctx, champs[id], role, opts);
    return new Scored(ctx, opts, id, role, tally[TOTAL], tally[TEAM], tallyOffMeta, laneEdge, laneScope(ctx, role).laneKnown);
  }

  // Sums a candidate's parts into the tally; returns its lane edge.
  function tallyCandidate(ctx, c, role, opts) {
    const st = c.roles[role];
    const offMeta = !st || !st.viable;
    tally[TOTAL] = 0;
    tally[TEAM] = 0;
    tallyOffMeta = offMeta;
    return findParts(ctx, c, role, st, offMeta, laneScope(ctx, role), opts, tallyAdd, false);
  }

  // The running sums of tallyCandidate, which never runs inside itself (the total and the team
  // group's sum; a typed array, so adding allocates nothing), and their admission rule.
  const tally = new Float64Array(2);
  const TOTAL = 0;
  const TEAM = 1;
  let tallyOffMeta = false;
  function tallyAdd(group, value) {
    if (tallyOffMeta && (group === 'threats' || group === 'team') && value > 0) value /= 2;
    if (Math.abs(value) >= MIN_PART) {
      tally[TOTAL] += value;
      if (group === 'team') tally[TEAM] += value;
    }
  }

  // Every part of a candidate, in order, through `add`; returns the lane edge.
  // `words`: whether the parts' texts are wanted (false while only the total is summed).
  function findParts(ctx, c, role, st, offMeta, scope, opts, add, words) {
    const lane = scope.lane;
    const laneKnown = scope.laneKnown;
    replay(scope.meta.get(c.id) || keep(scope.meta, c.id, metaParts, c, role, st, offMeta, laneKnown), add, words);
    const lanes = scope.lanes.get(c.id) || keep(scope.lanes, c.id, laneParts, c, role, lane);
    replay(lanes, add, words);
    counterParts(ctx, c, lane, add, words);
    threatParts(ctx, c, add, lane, role, words);
    teamParts(ctx, c, role, scope, add, words);
    synergyParts(ctx, c, add, words);
    if (!opts.noBlind && !laneKnown) blindParts(ctx, c, role, scope, add);
    comfortParts(ctx, c, add);
    flexPart(ctx, c, add);
    return lanes.result;
  }

  // A scored candidate; `parts` are made on first read, with the same rule and order as the total.
  class Scored {
    #ctx;
    #opts;
    #parts = null;
    #extra = null;
    #team;
    constructor(ctx, opts, id, role, total, team, offMeta, laneEdge, laneKnown) {
      this.#ctx = ctx;
      this.#opts = opts;
      this.#team = team;
      this.id = id;
      this.role = role;
      this.score = clamp(50 + total, 0, 100);
      this.total = total;
      this.offMeta = offMeta;
      this.laneEdge = laneEdge;
      this.laneKnown = laneKnown;
    }

    get parts() {
      if (this.#parts) return this.#parts;
      const c = champs[this.id];
      const parts = [];
      findParts(this.#ctx, c, this.role, c.roles[this.role], this.offMeta, laneScope(this.#ctx, this.role), this.#opts,
        admission(parts, this.offMeta), true);
      if (this.#extra) parts.push(this.#extra);
      return (this.#parts = parts);
    }

    // The team group's sum, as the parts would add it up.
    get team() { return this.#team; }

    // A part the parts end with (a ban's presence).
    append(part) {
      this.#extra = part;
      if (this.#parts) this.#parts.push(part);
    }

    toJSON() {
      const { id, role, score, total, offMeta, laneEdge, laneKnown, ...rest } = this;
      return { id, role, score, total, parts: this.parts, offMeta, laneEdge, laneKnown, ...rest };
    }
  }

  // The lane opponents of a role in one context, and the stores of the parts that depend on nothing
  // else of the draft, named by what they depend on; made once per context and role.
  function laneScope(ctx, role) {
    let scope = ctx.scopes.get(role);
    if (scope) return scope;
    const lane = laneOpponents(ctx, role);
    const laneKnown = lane.some((o) => o.weight === 1);
    scope = {
      lane,
      laneKnown,
      meta: keptStore(`meta ${role} ${laneKnown}`),
      lanes: keptStore(`lane ${role}${lane.map((o) => ` ${o.id}:${o.weight}`).join('')}`),
      team: null, // the own team's base for team fit, made on first use
      oppHasRole: ctx.oppTeam.some((m) => m.role === role), // no blind risk then
    };
    ctx.scopes.set(role, scope);
    return scope;
  }

  // Stores are few (two per role, one per lane line-up met); a long session that met very many
  // line-ups starts over rather than grow without bound.
  const KEPT_STORES = 1000;
  function keptStore(key) {
    let store = kept.parts.get(key);
    if (!store) {
      if (kept.parts.size >= KEPT_STORES) kept.parts.clear();
      kept.parts.set(key, (store = new Map()));
    }
    return store;
  }

  // The lane edge of a candidate in a lane scope, as scoring finds it.
  function laneEdgeOf(scope, c, role) {
    return (scope.lanes.get(c.id) || keep(scope.lanes, c.id, laneParts, c, role, scope.lane)).result;
  }

  // Runs produce(...args, record) once per champion and store, keeping the parts it reports (flat,
  // five fields each) and its result; every later scoring replays them through its own admission rule.
  // The record also holds the values the running tally admits, in order (`sums`), for parts of groups
  // whose admission does not depend on the candidate.
  function keep(store, id, produce, ...args) {
    const calls = [];
    const result = produce(...args, (group, value, label, detail, extra) => { calls.push(group, value, label, detail, extra); });
    let sums = [];
    for (let i = 0; i < calls.length && sums; i += 5) {
      if (calls[i] === 'threats' || calls[i] === 'team') sums = null;
      else if (Math.abs(calls[i + 1]) >= MIN_PART) sums.push(calls[i + 1]);
    }
    const rec = { calls, sums, result };
    store.set(id, rec);
    return rec;
  }

  function replay(rec, add, words) {
    if (!words && rec.sums) { // the running tally
      const sums = rec.sums;
      for (let i = 0; i < sums.length; i++) tally[TOTAL] += sums[i];
      return;
    }
    const calls = rec.calls;
    for (let i = 0; i < calls.length; i += 5) add(calls[i], calls[i + 1], calls[i + 2], calls[i + 3], calls[i + 4]);
  }

  function offMetaCost(c, role, games, laneKnown) {
    let cost = games >= 3000 ? 1 : games >= 800 ? 2 : 3.5;
    if (role === 'ADC' && c.range === 'melee') cost += 1.5;
    if (role === 'Support' && c.vec.dw > 0.7 && c.r.pe < 2 && c.r.cc < 3) cost += 1;
    if (!laneKnown) cost += 2.5;
    return cost;
  }

  function metaParts(c, role, st, offMeta, laneKnown, add) {
    if (offMeta) {
      const g = st ? st.games : 0;
      const blind = laneKnown ? '' : '; blind it is easy to punish: off-meta picks work best as counter-picks';
      add('meta', -offMetaCost(c, role, g, laneKnown), `Off-meta in ${role}`,
        `${grouped(g)} Emerald+ games as ${role}${blind}`);
    }
    if (!st || st.games < 300) return;
    add('meta', metaPoints(c, role), `${pct(st.wr, 1)}% win rate in ${role}`,
      `${grouped(st.games)} Emerald+ games, ${pct(st.pr, 1)}% pick rate`);
    if (!offMeta && st.pr < RARE_PICK) {
      add('meta', -RARE_COST * (1 - st.pr / RARE_PICK), `Rarely played ${role}`,
        `${pct(st.pr, 2)}% pick rate: win rate is inflated by specialists`);
    }
  }

  // Lane parts against each lane opponent; returns the lane edge (data and famous counters decide,
  // the kit estimate's share of the data counts half).
  function laneParts(c, role, lane, add) {
    let edge = 0;
    if (!lane.length) return edge;
    const base = baseLogit(c, role);
    for (const o of lane) {
      const O = champs[o.id];
      const w = o.weight;
      const m = matchupOf(c, O, role, base);
      const note = w === 0.5 ? BOT_LANE_NOTE : '';
      if (m.games >= 100) {
        add('lane', w * m.data, `${pct(m.wr, 1)}% vs ${O.name}`, `${grouped(m.games)} Emerald+ games in ${role}${note}`, { wr: m.wr });
      } else if (Math.abs(m.data) >= MIN_PART) {
        const lead = m.games ? `${m.games} games only: ` : 'No lane data: ';
        // Without a kit term the value is the few games alone, shrunk toward an even lane.
        const from = m.kit.why.length ? `estimated from kits (${m.kit.why.join(', ')})` : 'no kit edge, shrunk toward even';
        add('lane', w * m.data, `Kit matchup vs ${O.name}`, `${lead}${from}${note}`);
      }
      edge += w * (m.data - 0.5 * m.kitWeight * m.kit.e + (m.total - m.data));
      if (m.famous !== 0) {
        add('lane', w * (m.total - m.data),
          m.famous > 0 ? `Famous counter to ${O.name}` : `${O.name} is a famous counter`, m.why);
      }
    }
    return edge;
  }

  // Famous counters against enemies outside the lane, and against a lane opponent whose main role
  // plays in another lane (the lane matchup leaves those out).
  function counterParts(ctx, c, lane, add, words) {
    if (!hasFamous(ctx, c)) return;
    const edges = famousAgainst(ctx);
    for (let j = 0; j < edges.length; j++) {
      const f = edges[j].get(c.id);
      if (!f || f.s === 0) continue;
      const e = ctx.oppTeam[j];
      if (laneOpponent(lane, e.id) && sameMainLane(kits.get(c.id), kits.get(e.id))) continue;
      const value = COUNTER_ELSEWHERE * FAMOUS_PTS * f.s;
      if (!words) {
        add('counters', value);
        continue;
      }
      const name = champs[e.id].name;
      add('counters', value, f.s > 0 ? `Counters ${name}` : `Countered by ${name}`, f.why);
    }
  }

  function comfortParts(ctx, c, add) {
    if (inSet(ctx.pool, c.id)) add('comfort', 2, 'In your champion pool', '');
    const pts = ctx.mastery && has(ctx.mastery, c.id) ? Number(ctx.mastery[c.id]) : 0;
    if (pts > 0) {
      add('comfort', clamp(Math.log10(pts) - 4, 0, 2.5), 'Mastery', `${Math.round(pts / 1000)}k mastery points`);
    }
  }

  function flexPart(ctx, c, add) {
    if (ctx.ownTeam.length > 1) return;
    const detail = flexText(c);
    if (detail) add('team', 0.5, 'Flex pick', detail);
  }

  // A champion's flex detail, empty for a single viable role: the same on every redraw, so kept.
  function flexText(c) {
    let text = kept.flex.get(c.id);
    if (text === undefined) {
      const roles = viableRoles(c);
      text = roles.length >= 2 ? `Viable ${roles.join('/')}: hides your role assignment` : '';
      kept.flex.set(c.id, text);
    }
    return text;
  }

  // ---------------------------------------------------------------- threats: the kit against the enemy composition

  // What a candidate reads of the enemy team. Enemies in `typical` count as a typical pick of their role
  // (a famous counter already speaks for them). The damage split counts unknown picks as typical, so it
  // is the expected split of the whole enemy team; the other rules weigh the known picks' difference from
  // typical picks by the share of the enemy team that is known.
  function enemySummary(ctx, typical) {
    const isTypical = (m) => typical != null && typical.has(m.id);
    const E = typical ? sumVec(ctx.oppTeam.map((m) => (isTypical(m) ? avgVec[m.role] : champs[m.id].vec))) : ctx.oppVec;
    const T = ctx.oppTypical;
    const F = sumVec([E, ...ctx.openOpp.map((r) => avgVec[r])]);
    const D = F.phys + F.mag + F.tru || 1;
    return {
      E,
      T,
      known: Math.min(1, ctx.oppCount / 5),
      unknown: ctx.openOpp.length,
      skew: (F.phys - F.mag) / D,
      ad: Math.round(100 * F.phys / D),
      ap: Math.round(100 * F.mag / D),
      front: E.front - T.front,
      dive: (E.dive - T.dive) / 5,
      poke: (E.poke - T.poke) / 5,
      engage: (E.engage - T.engage) / 3,
      dash: E.dash - T.dash,
      cc: (E.cc - T.cc) / 5,
    };
  }

  const TIER_TWO = { antiAD: 'antiAD2', antiAP: 'antiAP2' };
  const tierOf = (c, flag) => (c.flagSet.has(TIER_TWO[flag]) ? 2 : c.flagSet.has(flag) ? 1 : 0);
  // How much of something the known enemy picks bring against typical picks of their roles, in words.
  function degree(e, typ) {
    if (!(typ > 0.05)) return e > 0.05 ? 'far more' : 'about as much';
    const r = e / typ;
    if (r >= 1.5) return 'far more';
    if (r >= 1.2) return 'more';
    if (r > 1.05) return 'a bit more';
    if (r >= 0.95) return 'about as much';
    if (r > 0.8) return 'a bit less';
    if (r > 0.67) return 'less';
    return 'far less';
  }
  const than = (d) => (d === 'about as much' ? 'as usual' : 'than usual');
  // "Their team has far more engage than usual"; "Their team dives far more than usual".
  const theyHave = (noun, e, typ) => { const d = degree(e, typ); return `Their team has ${d} ${noun} ${than(d)}`; };
  const theyDo = (verb, e, typ) => { const d = degree(e, typ); return `Their team ${verb} ${d} ${than(d)}`; };
  const unknownNote = (t) => (t.unknown ? ` (${t.unknown} unknown ${t.unknown === 1 ? 'pick' : 'picks'} counted as typical)` : '');

  // Each rule: `when(t)`, whether the enemy summary t lets it apply at all; then `value(t, c)` for
  // champion c, undefined when it does not apply (values before the limits of threatParts);
  // `says(t, c, value)` its [label, detail].
  const ALWAYS = () => true;
  const THREAT_RULES = [
    { // 1. a tank against one damage type
      when: (t) => Math.abs(t.skew) > 0.3,
      value: (t, c) => (c.r.tk >= 3 ? (Math.abs(t.skew) - 0.3) / 0.7 * (c.r.tk / 5) ** 2 * 4 : undefined),
      says: (t) => [`Tank vs ${t.skew > 0 ? `${t.ad}% AD` : `${t.ap}% AP`} enemy`,
        `One damage type: ${t.skew > 0 ? 'armor' : 'magic resist'} stacking hard-counters them${unknownNote(t)}`],
    },
    { // 2. anti-AD kit against physical damage
      when: (t) => t.skew > 0,
      value: (t, c) => (tierOf(c, 'antiAD') > 0 ? t.skew ** 1.5 * 2.25 * tierOf(c, 'antiAD') : undefined),
      says: (t) => [`Anti-AD kit vs ${t.ad}% AD`, `Kit scales with armor / punishes physical attackers${unknownNote(t)}`],
    },
    { // 3. anti-AD kit wasted
      when: (t) => t.skew < -0.2,
      value: (t, c) => (tierOf(c, 'antiAD') > 0 ? t.skew * tierOf(c, 'antiAD') : undefined),
      says: (t) => [`Anti-AD kit wasted vs ${t.ap}% AP`, `Enemy deals mostly magic damage${unknownNote(t)}`],
    },
    { // 4. anti-AP kit against magic damage
      when: (t) => t.skew < 0,
      value: (t, c) => (tierOf(c, 'antiAP') > 0 ? (-t.skew) ** 1.5 * 2.25 * tierOf(c, 'antiAP') : undefined),
      says: (t) => [`Anti-AP kit vs ${t.ap}% AP`, `Kit scales with magic resist / blanks magic burst${unknownNote(t)}`],
    },
    { // 5. anti-AP kit wasted
      when: (t) => t.skew > 0.2,
      value: (t, c) => (tierOf(c, 'antiAP') > 0 ? -t.skew * tierOf(c, 'antiAP') : undefined),
      says: (t) => [`Anti-AP kit wasted vs ${t.ad}% AD`, `Enemy deals mostly physical damage${unknownNote(t)}`],
    },
    { // 6. blocks, dodges or blinds basic attacks, melee and ranged alike (a block of projectiles only,
      // as Braum's Unbreakable, is antiProj, not antiAA)
      when: ALWAYS,
      value: (t, c) => (c.flagSet.has('antiAA') ? clamp(t.E.aa * 0.6 + Math.max(0, t.E.aa - t.T.aa), 0, ANTI_AA_MAX) : undefined),
      says: (t) => ['Shuts down auto-attackers', theyDo('leans on auto-attacks', t.E.aa, t.T.aa)],
    },
    { // 7. anti-tank against the enemy frontline; anti-tank 2 is neutral
      when: (t) => Math.abs(t.front) > 0.5,
      value: (t, c) => {
        const x = t.front;
        const value = clamp(t.known * x * (c.r.at - 2) / 3 * 1.2 * c.vec.dw, FRONT_MIN, FRONT_MAX);
        // A squishy enemy is no gain for a champion without anti-tank tools: no part.
        return x < 0 && value > 0 ? undefined : value;
      },
      says: (t, c, value) => [
        t.front > 0 ? (value > 0 ? 'Shreds their tanky frontline' : 'Struggles vs their tanky frontline') : 'Anti-tank tools wasted (squishy enemy)',
        theyHave('frontline', t.E.front, t.T.front)],
    },
    { // 8. peel against divers
      when: (t) => t.dive > 0.2,
      value: (t, c) => t.known * (t.dive * (c.r.pe / 5) * 3 + t.dive * (c.flagSet.has('lockdown') ? 1 : 0)),
      says: (t) => ['Peels their divers', theyDo('dives', t.E.dive, t.T.dive)],
    },
    { // 9. an immobile carry against heavy dive
      when: (t) => t.dive > 0.2,
      value: (t, c) => (c.vec.squishy === 1 ? -t.known * t.dive * 2.5 : undefined),
      says: () => ['Immobile carry vs heavy dive', 'Their divers/assassins will reach you'],
    },
    { // 10. engage or sustain against poke
      when: (t) => t.poke > 0.2,
      value: (t, c) => t.known * t.poke * (Math.max(c.r.en, c.r.su) / 5) * 2.5,
      says: () => ['Answers their poke', 'Hard engage / sustain beats poke comps'],
    },
    { // 11. disengage against engage
      when: (t) => t.engage > 0.2,
      value: (t, c) => t.known * t.engage * ((c.r.pe / 5) * 2.5 + (c.flagSet.has('antiCC') ? 1.5 : 0)),
      says: (t) => ['Disengages their engage', theyHave('engage', t.E.engage, t.T.engage)],
    },
    { // 12. immobile poke against engage
      when: (t) => t.engage > 0.2,
      value: (t, c) => (c.r.po >= 4 && c.r.mo <= 1 ? -t.known * t.engage * 1.5 : undefined),
      says: () => ['Immobile poke vs hard engage', 'They can jump on you'],
    },
    { // 13. dash answers against mobile enemies
      when: (t) => t.dash > 0.3,
      value: (t, c) => {
        const k = c.flagSet.has('antiDash2') ? 1.5 : c.flagSet.has('antiDash') ? 0.7 : 0;
        const l = c.flagSet.has('lockdown') ? 0.4 : 0;
        return k + l > 0 ? clamp(t.known * t.dash * (k + l), 0, DASH_MAX) : undefined;
      },
      says: (t) => ['Punishes their dashes', theyDo('dashes', t.E.dash, t.T.dash)],
    },
    { // 14. projectile blocks
      when: ALWAYS,
      value: (t, c) => (c.flagSet.has('antiProj') ? clamp(t.E.proj * 0.7, 0, PROJ_MAX) : undefined),
      says: () => ['Blocks their projectiles', 'Wind wall / shield / reflect vs marksmen and poke'],
    },
    { // 15. cleanse against heavy crowd control
      when: (t) => t.cc > 0.2,
      value: (t, c) => (c.flagSet.has('antiCC') ? t.known * t.cc * 1.5 : undefined),
      says: (t) => ['Cleanses / ignores their CC', theyHave('crowd control', t.E.cc, t.T.cc)],
    },
    { // 16. a fragile diver into heavy crowd control
      when: (t) => t.cc > 0.2,
      value: (t, c) => (c.r.dv >= 4 && c.r.tk <= 2 ? -t.known * t.cc * 0.6 : undefined),
      says: () => ['Fragile diver into heavy CC', ''],
    },
    { // 17. dive onto immobile carries
      when: (t) => t.E.hyper > 0,
      value: (t, c) => (c.r.dv >= 3 ? t.E.hyper * (c.r.dv / 5) * 1.2 : undefined),
      says: () => ['Dives their immobile carries', ''],
    },
  ];

  // Per enemy of a context (in oppTeam order), the famous edges {s, why} of every candidate against it.
  function famousAgainst(ctx) {
    if (!ctx.famous) {
      ctx.famous = ctx.oppTeam.map((e) => {
        const edges = new Map();
        for (const a of countersOf(e.id)) edges.set(a, famous[a][e.id]);
        for (const [a, f] of Object.entries(famous[e.id] || {})) if (!edges.has(a)) edges.set(a, { s: -f.s, why: f.why });
        return edges;
      });
      ctx.famousAny = new Set(ctx.famous.flatMap((edges) => [...edges.keys()]));
    }
    return ctx.famous;
  }

  // Whether the candidate has a famous edge against any enemy of the context.
  const hasFamous = (ctx, c) => (famousAgainst(ctx), ctx.famousAny.has(c.id));

  // Who has a famous counter row against id, from an index made once.
  function countersOf(id) {
    if (!kept.countersOf) {
      kept.countersOf = new Map();
      for (const a of Object.keys(famous)) {
        for (const b of Object.keys(famous[a])) {
          if (!kept.countersOf.has(b)) kept.countersOf.set(b, []);
          kept.countersOf.get(b).push(a);
        }
      }
    }
    return kept.countersOf.get(id) || [];
  }

  // The famous-counter points the candidate already has against the enemy team, as lane and counters
  // score them, once per enemy champion: their positive and negative sums go to FAMOUS_SUMS; returns
  // the mask of the enemy positions they name (0: none).
  const FAMOUS_SUMS = new Float64Array(2);
  function famousPoints(ctx, c, lane, role) {
    FAMOUS_SUMS[0] = 0;
    FAMOUS_SUMS[1] = 0;
    if (!hasFamous(ctx, c)) return 0;
    const edges = famousAgainst(ctx);
    const team = ctx.oppTeam;
    let mask = 0;
    for (let j = 0; j < edges.length; j++) {
      const f = edges[j].get(c.id);
      if (!f || f.s === 0) continue;
      const e = team[j];
      mask |= 1 << j;
      let again = false; // the same champion named twice counts once
      for (let k = 0; k < j; k++) again ||= team[k].id === e.id;
      if (again) continue;
      const o = laneOpponent(lane, e.id);
      const inLane = o && sameMainLane(kits.get(c.id), kits.get(e.id));
      const v = (inLane ? o.weight * priorWeight(laneRecord(c.id, e.id, role)) : COUNTER_ELSEWHERE) * FAMOUS_PTS * f.s;
      if (v > 0) FAMOUS_SUMS[0] += v; else FAMOUS_SUMS[1] += v;
    }
    return mask;
  }

  // The enemy summary with the enemies at the positions of `mask` counted as typical picks, one per
  // mask and context.
  function summaryWithTypical(ctx, mask) {
    const byMask = (ctx.typical ||= []);
    return (byMask[mask] ||= enemySummary(ctx, new Set(ctx.oppTeam.filter((m, j) => mask & (1 << j)).map((m) => m.id))));
  }

  // A famous counter already says how the kit answers that enemy: what the rules credit for that enemy
  // and the counter are one fact, so together they count as the larger of the two (each sign apart).
  function shareWithFamous(ctx, c, hit, values, mask) {
    const t = summaryWithTypical(ctx, mask);
    const without = THREAT_SCRATCH.without;
    for (let i = 0; i < THREAT_RULES.length; i++) {
      const v = hit[i] ? ruleValue(THREAT_RULES[i], t, c) : undefined;
      without[i] = v === undefined ? 0 : v;
    }
    let P = 0;
    let N = 0;
    for (let i = 0; i < values.length; i++) {
      const d = values[i] - without[i];
      if (d > 0) P += d; else N += d;
    }
    const F = FAMOUS_SUMS[0];
    const G = FAMOUS_SUMS[1];
    const keepP = P > 0 ? Math.max(0, P - F) / P : 1;
    const keepN = N < 0 ? Math.min(0, N - G) / N : 1;
    for (let i = 0; i < values.length; i++) {
      const d = values[i] - without[i];
      values[i] = without[i] + d * (d > 0 ? keepP : keepN);
    }
  }

  // Of rules that state one fact, only the largest positive value counts.
  function keepLargest(values, rules) {
    let best = -1;
    for (let k = 0; k < rules.length; k++) {
      const i = rules[k];
      if (values[i] > 0 && (best < 0 || values[i] > values[best])) best = i;
    }
    for (let k = 0; k < rules.length; k++) if (rules[k] !== best && values[rules[k]] > 0) values[rules[k]] = 0;
  }

  // Work arrays of threatParts, one value per rule (it runs to the end before it runs again).
  const THREAT_SCRATCH = {
    ctx: null, // the context whose candidates the arrays serve
    hit: new Uint8Array(THREAT_RULES.length),
    raw: new Float64Array(THREAT_RULES.length),
    values: new Float64Array(THREAT_RULES.length),
    without: new Float64Array(THREAT_RULES.length),
  };

  const ruleValue = (rule, t, c) => (rule.when(t) ? rule.value(t, c) : undefined);

  function threatParts(ctx, c, add, lane, role, words) {
    if (ctx.oppCount === 0) return;
    const t = (ctx.enemy ||= enemySummary(ctx, null));
    // The rules the enemy summary lets apply (in order), found once per context; the others stay at
    // zero in the work arrays while the context's candidates are scored.
    const open = (ctx.openRules ||= THREAT_RULES.flatMap((rule, i) => (rule.when(t) ? [i] : [])));
    const { hit, raw, values } = THREAT_SCRATCH;
    if (THREAT_SCRATCH.ctx !== ctx) {
      hit.fill(0);
      values.fill(0);
      THREAT_SCRATCH.ctx = ctx;
    }
    for (let k = 0; k < open.length; k++) {
      const i = open[k];
      const v = THREAT_RULES[i].value(t, c);
      hit[i] = v === undefined ? 0 : 1;
      raw[i] = values[i] = v === undefined ? 0 : v;
    }
    const mask = famousPoints(ctx, c, lane || [], role);
    if (mask) shareWithFamous(ctx, c, hit, values, mask);
    keepLargest(values, DAMAGE_TYPE_RULES);
    keepLargest(values, ENGAGE_ANSWER_RULES);
    let pos = 0;
    let neg = 0;
    for (let k = 0; k < open.length; k++) {
      const i = open[k];
      values[i] = clamp(values[i], -THREAT_PART_MAX, THREAT_PART_MAX);
      if (values[i] > 0) pos += values[i]; else neg += values[i];
    }
    // The group limit scales down the side that overshoots.
    const keepPos = pos + neg > THREATS_MAX ? (THREATS_MAX - neg) / pos : 1;
    const keepNeg = pos + neg < -THREATS_MAX ? (-THREATS_MAX - pos) / neg : 1;
    for (let j = 0; j < open.length; j++) {
      const i = open[j];
      if (!hit[i]) continue;
      const k = values[i] > 0 ? keepPos : keepNeg;
      if (!words) {
        add('threats', values[i] * k);
        continue;
      }
      const [label, said] = THREAT_RULES[i].says(t, c, raw[i]);
      const detail = k < 1 ? (said ? `${said} · ${THREATS_LIMITED_NOTE}` : THREATS_LIMITED_NOTE) : said;
      add('threats', values[i] * k, label, detail);
    }
  }

  // ---------------------------------------------------------------- team fit, synergy, blind risk

  // The team needs of vector V, or of the sum V + W (read field by field, so no sum is built), in
  // COMP_NEEDS order.
  function compScore(V, W = ZERO_VEC) {
    const phys = V.phys + W.phys;
    const tru = V.tru + W.tru;
    const D = phys + (V.mag + W.mag) + tru || 1;
    const A = (phys + 0.5 * tru) / D;
    const M = Math.max(0, Math.abs(A - 0.55) - 0.18);
    return [
      5 * sat(V.front + W.front, 2.5), // frontline
      4 * sat(V.engage + W.engage, 2.5), // engage
      (1 + (V.hyper + W.hyper)) * 1.2 * sat(V.peel + W.peel, 2.5), // peel
      3 * sat(V.cc + W.cc, 8), // cc
      2 * sat(V.wc + W.wc, 8), // waveclear
      4 * sat(V.dmg + W.dmg, 2), // damage
      1.5 * sat(V.anti + W.anti, 2), // antitank
      2 * sat(V.ranged + W.ranged, 1.2), // range
      -80 * M * M, // mix
    ];
  }

  // The own team without the candidate's role, open roles filled with role averages: shared by every candidate of a role.
  function teamBase(ctx, role) {
    const vecs = ctx.ownTeam.filter((m) => m.role !== role).map((m) => champs[m.id].vec);
    for (const r of ctx.openOwn) if (r !== role) vecs.push(avgVec[r]);
    const rest = sumVec(vecs);
    const typical = (kept.typical[role] ||= typicalBase(role));
    return { rest, needs: compScore(rest, avgVec[role]), typRest: typical.rest, typNeeds: typical.needs };
  }

  // A typical team without the role, and its needs with a typical pick in the role.
  function typicalBase(role) {
    const rest = sumVec(ROLES.filter((r) => r !== role).map((r) => avgVec[r]));
    return { rest, needs: compScore(rest, avgVec[role]) };
  }

  // What the pick brings to a typical team (own role filled by it, the others by role averages), per
  // need: no draft changes it, so it is kept.
  function usualGain(c, role, base) {
    let byId = kept.usual.get(role);
    if (!byId) kept.usual.set(role, (byId = new Map()));
    let gain = byId.get(c.id);
    if (!gain) {
      const usual = compScore(base.typRest, c.vec);
      gain = usual.map((x, i) => x - base.typNeeds[i]);
      byId.set(c.id, gain);
    }
    return gain;
  }

  // What a pick brings to a typical team is already in its role win rate (the meta part): a need counts
  // only as far as this team needs it more, or less, than a typical one. A need whose change runs against
  // what the pick brings (more frontline where the team has plenty) fits none of the labels and is left out.
  function teamParts(ctx, c, role, scope, add, words) {
    // With no own pick the team is the typical one: every difference is exactly zero.
    if (ctx.ownTeam.length === 0) return;
    const base = (scope.team ||= teamBase(ctx, role));
    const needs = compScore(base.rest, c.vec);
    const gain = usualGain(c, role, base);
    const weight = TEAM_WEIGHT_EMPTY + TEAM_WEIGHT_PER_PICK * Math.min(4, ctx.ownTeam.length);
    for (let i = 0; i < COMP_NEEDS.length; i++) {
      const own = gain[i];
      const d = (needs[i] - base.needs[i] - own) * weight;
      if (Math.abs(d) < TEAM_PART_MIN) continue;
      const need = COMP_NEEDS[i];
      if (need !== 'mix' && d * own < 0) continue;
      let detail = '';
      if (need === 'mix' && words) {
        const With = addVec(base.rest, c.vec);
        const p = Math.round(100 * (With.phys + 0.5 * With.tru) / (With.phys + With.mag + With.tru || 1));
        detail = `Team would be ~${p}% physical damage`;
      }
      add('team', d, COMP_LABEL[need][d > 0 ? 0 : 1], detail);
    }
  }

  function synergyParts(ctx, c, add, words) {
    let knockups = 0;
    let carries = 0;
    const v = c.vec;
    const rows = synergy[c.id];
    for (let i = 0; i < ctx.ownTeam.length; i++) {
      const m = ctx.ownTeam[i];
      if (m.id === c.id) continue;
      const M = champs[m.id];
      const row = rows && rows[m.id];
      if (row) {
        add('synergy', 1.2 * row.s, words ? `Synergy with ${M.name}` : '', row.why);
        continue;
      }
      if (v.knockupUser && M.vec.knockup) knockups++;
      if (M.vec.knockupUser && v.knockup) knockups++;
      if (v.hyper && M.r.pe >= 4) carries++;
      if (M.vec.hyper && c.r.pe >= 4) carries++;
    }
    if (knockups) add('synergy', Math.min(2.4, 0.8 * knockups), 'Knock-up synergy', 'Airborne CC enables Yasuo/Yone ultimates');
    if (carries) add('synergy', Math.min(2, carries), 'Protect-the-carry synergy', 'Peel/enchanter + immobile hypercarry');
  }

  // Blind-pick tables, one per role, built on first use: the role's open counters (viable, with a
  // pick rate of at least BLIND_MIN_PICK) in catalogue order and, per candidate, its matchup totals
  // below 0 against them, worst first. None of it depends on the draft, so blind risk is a scan of
  // one row that skips the taken champions.
  function blindTable(role) {
    return (kept.blind[role] ||= {
      counters: order.filter((id) => {
        const rs = champs[id].roles[role];
        return rs && rs.viable && rs.pr >= BLIND_MIN_PICK;
      }),
      rows: new Map(), // candidate id -> {at: counter positions, total: matchup totals, texts}
    });
  }

  // The candidate's row: every pair counts (small samples are already pulled toward the kit
  // estimate); equal totals keep catalogue order, as a stable sort of the open counters would.
  function blindRow(t, c, role) {
    let row = t.rows.get(c.id);
    if (row) return row;
    const base = baseLogit(c, role);
    const bad = [];
    for (let k = 0; k < t.counters.length; k++) {
      const id = t.counters[k];
      if (id === c.id) continue;
      const total = matchupTotal(c, champs[id], role, base);
      if (total < 0) bad.push({ k, total });
    }
    bad.sort((x, y) => x.total - y.total); // stable: equal totals stay in catalogue order
    row = { at: new Uint16Array(bad.length), total: new Float64Array(bad.length), texts: new Map() };
    bad.forEach(({ k, total }, j) => { row.at[j] = k; row.total[j] = total; });
    t.rows.set(c.id, row);
    return row;
  }

  // Expected cost of being counter-picked: the average of the three worst open answers, always over three.
  function blindParts(ctx, c, role, scope, add) {
    if (scope.oppHasRole) return;
    const t = blindTable(role);
    const row = blindRow(t, c, role);
    const radix = row.at.length + 1;
    let sum = 0;
    let n = 0;
    let key = 0; // the row positions named, as digits (1-based) in base `radix`, worst first
    for (let j = 0; j < row.at.length && n < 3; j++) {
      if (ctx.taken.has(t.counters[row.at[j]])) continue;
      sum += row.total[j];
      key = key * radix + j + 1;
      n++;
    }
    if (!n) return;
    let detail = row.texts.get(key);
    if (detail === undefined) {
      const names = [];
      for (let k = key; k > 0; k = Math.floor(k / radix)) names.unshift(champs[t.counters[row.at[(k % radix) - 1]]].name);
      row.texts.set(key, (detail = `Open counters: ${names.join(', ')}`));
    }
    const q = ctx.draft.enemyCanRespond === false ? 0.1 : 0.3;
    add('blind', sum / 3 * q, 'Counter-pick risk', detail);
  }

  // ---------------------------------------------------------------- recommendations and bans

  function recommend(draft, role, opts) {
    return rankRole(context(draft), role, opts || {});
  }

  // Highest first; the comparators answer -1, 0 or 1, as a difference of two scores would be a new
  // number object on every comparison.
  const byScore = (a, b) => (b.score > a.score ? 1 : b.score < a.score ? -1 : 0);
  const byValue = (a, b) => (b.value > a.value ? 1 : b.value < a.value ? -1 : 0);

  // The role's candidates in one context, scored and ranked.
  function rankRole(ctx, role, opts) {
    const out = [];
    const list = candidatesOf(role);
    for (let i = 0; i < list.length; i++) { // indexed loops here and below: no iterator per step
      const { id, viable } = list[i];
      if (ctx.taken.has(id) || (!viable && !opts.offMeta)) continue;
      if (opts.poolOnly && ctx.pool && !inSet(ctx.pool, id)) continue;
      out.push(scoreCandidate(ctx, id, role, opts));
    }
    return out.sort(byScore);
  }

  // What withOffMeta makes of the role's ranking, without scoring or keeping what it cannot show: the
  // real picks are ranked first, as they set the bar; an off-meta candidate is scored only where its
  // lane edge (kept per lane line-up) allows it to be shown, and gets a record only with a score that
  // can be shown.
  function rankShown(ctx, role, opts) {
    const scope = laneScope(ctx, role);
    const list = candidatesOf(role);
    const onRole = [];
    const others = [];
    for (let i = 0; i < list.length; i++) {
      const { id, c, viable } = list[i];
      if (ctx.taken.has(id)) continue;
      if (opts.poolOnly && ctx.pool && !inSet(ctx.pool, id)) continue;
      if (viable) onRole.push(scoreCandidate(ctx, id, role, opts));
      else if (!scope.laneKnown || laneEdgeOf(scope, c, role) >= IDEA_LANE_EDGE) others.push(c);
    }
    onRole.sort(byScore);
    const { bar, floor } = offMetaBars(onRole);
    const least = scope.laneKnown ? Math.min(bar, floor) : bar + 3;
    const offMeta = [];
    for (let i = 0; i < others.length; i++) {
      const c = others[i];
      const laneEdge = tallyCandidate(ctx, c, role, opts);
      if (clamp(50 + tally[TOTAL], 0, 100) < least) continue;
      offMeta.push(new Scored(ctx, opts, c.id, role, tally[TOTAL], tally[TEAM], true, laneEdge, scope.laneKnown));
    }
    return shownFrom(onRole, offMeta.sort(byScore));
  }

  // A role's candidates in catalogue order: the viable ones, and the off-meta ones offMetaOK admits.
  // No draft changes the list, so it is kept.
  function candidatesOf(role) {
    return (kept.candidates[role] ||= order.flatMap((id) => {
      const c = champs[id];
      const rs = c.roles[role];
      const viable = !!(rs && rs.viable);
      return viable || offMetaOK(c, role) ? [{ id, c, viable }] : [];
    }));
  }

  function recommendWithOffMeta(draft, role, opts) {
    return rankShown(context(draft), role, opts || {});
  }

  // Real picks for the role, plus off-meta picks only where the draft earns them, from the ranking
  // of every candidate.
  const PROMOTED_LANE_EDGE = 1.5;
  const IDEA_LANE_EDGE = 1; // the least lane edge of any off-meta pick shown where the lane is known
  function withOffMeta(all) {
    return shownFrom(all.filter((r) => !r.offMeta), all.filter((r) => r.offMeta));
  }

  // The bar the third real pick sets for off-meta picks, and the floor of off-meta ideas.
  function offMetaBars(onRole) {
    const bar = onRole.length ? onRole[Math.min(2, onRole.length - 1)].score : 50;
    return { bar, floor: Math.max(48, bar - 5) };
  }

  // The shown lists from the ranked real picks and the ranked off-meta ones.
  function shownFrom(onRole, offMeta) {
    const { bar, floor } = offMetaBars(onRole);
    const earned = (r) => (r.laneKnown ? r.score >= bar && r.laneEdge >= PROMOTED_LANE_EDGE : r.score >= bar + 3);
    const promoted = offMeta.filter(earned).slice(0, 2);
    const main = onRole.concat(promoted).sort(byScore);
    const ideaKey = (r) => r.score + 0.5 * r.laneEdge;
    const ideas = offMeta
      .filter((r) => !promoted.includes(r) && r.laneKnown && r.score >= floor && r.laneEdge >= IDEA_LANE_EDGE)
      .sort((a, b) => ideaKey(b) - ideaKey(a))
      .slice(0, 3);
    return { main, ideas };
  }

  function evaluate(draft, id, role) {
    return scoreCandidate(context(draft), id, role, {});
  }

  // The threat of each champion if the enemy gets it, scored from the enemy's side.
  const NO_BLIND = Object.freeze({ noBlind: true });
  function recommendBans(draft, opts) {
    return rankBans(banContext(draft), opts || {});
  }

  const banContext = (draft) => context({ ...draft, side: draft.side === 'blue' ? 'red' : 'blue', pool: null, mastery: null });

  // Each champion's most threatening role (the first of equal ones), highest threat first, equal
  // threats in catalogue order; records are made for the shown ones only.
  function rankBans(ctx, opts) {
    const roles = ctx.openOwn.length ? ctx.openOwn : ROLES;
    const best = [];
    for (let i = 0; i < order.length; i++) {
      const id = order[i];
      if (ctx.taken.has(id)) continue;
      const c = champs[id];
      let top = null;
      for (let r = 0; r < roles.length; r++) {
        const role = roles[r];
        const rs = c.roles[role];
        if (!rs || !rs.viable || rs.share < BAN_ROLE_SHARE) continue;
        const laneEdge = tallyCandidate(ctx, c, role, NO_BLIND);
        const likely = clamp(8 * rs.pr, 0, 1);
        const value = tally[TOTAL] - 0.7 * tally[TEAM] + 2.5 * likely + 8 * c.ban;
        if (!top || value > top.value) top = { id, role, value, likely, total: tally[TOTAL], team: tally[TEAM], laneEdge };
      }
      if (top) best.push(top);
    }
    return best.sort(byValue).slice(0, opts.limit || BAN_LIMIT).map((b) => {
      const c = champs[b.id];
      const s = new Scored(ctx, NO_BLIND, b.id, b.role, b.total, b.team, false, b.laneEdge, laneScope(ctx, b.role).laneKnown);
      s.value = b.value;
      s.likely = b.likely;
      s.append({ group: 'presence', value: 2.5 * b.likely + 8 * c.ban,
        label: `${pct(c.roles[b.role].pr, 1)}% pick, ${pct(c.ban, 1)}% ban`, detail: '' });
      return s;
    });
  }

  // The whole advice of one redraw: the five role rankings (as recommendWithOffMeta gives them) over
  // one context, and the ban suggestions (as recommendBans gives them). Each is made when first read,
  // so a page pays only for what it shows; the draft must not change while its advice is read.
  function advise(draft, opts) {
    opts = opts || {};
    const ctx = context(draft);
    const enemy = banContext(draft);
    return new Advice(new RoleLists((role) => rankShown(ctx, role, opts)), () => rankBans(enemy, opts));
  }

  // An advice's `picks` (its fields are the roles) and `bans`, each made on first read. Classes with
  // getters on the prototype: getters defined on each object would make a new hidden class per call.
  class RoleLists {
    #make;
    #made = new Map();
    constructor(make) { this.#make = make; }
    of(role) {
      let list = this.#made.get(role);
      if (!list) this.#made.set(role, (list = this.#make(role)));
      return list;
    }
    toJSON() { return Object.fromEntries(ROLES.map((role) => [role, this.of(role)])); }
  }
  for (const role of ROLES) Object.defineProperty(RoleLists.prototype, role, { get() { return this.of(role); } });

  class Advice {
    #make;
    #bans = null;
    constructor(picks, makeBans) {
      this.picks = picks;
      this.#make = makeBans;
    }
    get bans() { return (this.#bans ||= this.#make()); }
    toJSON() { return { picks: this.picks, bans: this.bans }; }
  }

  // ---------------------------------------------------------------- team report and lane matchups

  function teamReport(draft, side) {
    const ctx = context({ ...draft, side });
    const members = ctx.ownTeam.map((m) => ({ c: champs[m.id], ...m }));
    const V = sumVec(members.map((m) => m.c.vec));
    const n = members.length;
    const D = V.phys + V.mag + V.tru || 1;
    const dmg = { ad: V.phys / D, ap: V.mag / D, tr: V.tru / D };
    const stats = {};
    for (const [name, key, scale] of TEAM_LEVELS) stats[name] = clamp(V[key] / scale, 0, 1);
    return {
      count: n,
      dmg,
      stats,
      curve: n ? curve(members) : [0, 0, 0],
      identity: identity(members),
      warnings: n >= 3 ? warnings(V, dmg) : [],
      members,
    };
  }

  function curve(members) {
    const mean = (k) => members.reduce((s, m) => s + m.c.r[k], 0) / members.length;
    const early = mean('ea');
    const late = mean('la');
    return [early, (early + late) / 2 + 0.3, late];
  }

  function identity(members) {
    if (!members.length) return [];
    return IDENTITIES
      .map(([name, f]) => [name, members.reduce((s, m) => s + f(m.c.r), 0) / members.length / 10])
      .sort((a, b) => b[1] - a[1])
      .slice(0, 3);
  }

  function warnings(V, dmg) {
    const out = [];
    if (V.front < 1.5) out.push('Little frontline: you will struggle to hold space in fights.');
    if (V.engage < 1.5) out.push('No reliable engage: you depend on the enemy starting fights.');
    if (dmg.ad > AD_WARNING + SHARE_EPS) {
      out.push(`~${Math.round(100 * dmg.ad)}% physical damage: armor stacking (and Malphite/Rammus) will blunt you.`);
    }
    if (dmg.ap > AP_WARNING + SHARE_EPS) out.push(`~${Math.round(100 * dmg.ap)}% magic damage: magic resist stacking will blunt you.`);
    if (V.hyper >= 1 && V.peel < 2) out.push('Immobile carry with little peel.');
    if (V.wc < 8) out.push('Low waveclear: sieges and side waves will be a problem.');
    if (V.ranged < 1) out.push('Almost no range: you will be kited.');
    return out;
  }

  function laneMatchups(draft) {
    const blue = assignRoles(draft.blue || []);
    const red = assignRoles(draft.red || []);
    return ROLES.map((role) => {
      const b = blue.find((m) => m.role === role);
      const r = red.find((m) => m.role === role);
      const row = { role };
      if (b) row.blue = b.id;
      if (r) row.red = r.id;
      row.m = b && r ? matchup(b.id, r.id, role) : null;
      return row;
    });
  }

  // ---------------------------------------------------------------- win estimate

  // A member's strength in its role: the meta points of the advice; an off-meta pick pays its cost
  // with the lane known (it is locked in, nobody can counter it any more).
  function strengthPoints(m) {
    const c = champs[m.id];
    const rs = c.roles[m.role];
    if (!rs || !rs.viable) return -offMetaCost(c, m.role, rs ? rs.games : 0, true);
    return metaPoints(c, m.role);
  }

  // Blue's lane points against red in a role beyond what both champions' strength already says: the mean
  // of the two sides' matchup totals, less the strength gap that lane data measured against each side's
  // own win rate carries (none for a kit estimate). Exactly the negative of red's lane points.
  function lanePoints(b, r, role) {
    const B = champs[b];
    const R = champs[r];
    const baseB = baseLogit(B, role);
    const baseR = baseLogit(R, role);
    const mb = matchupOf(B, R, role, baseB);
    const mr = matchupOf(R, B, role, baseR);
    return 0.5 * (mb.total - mr.total) - 0.5 * (1 - mb.kitWeight) * DATA_SCALE * (baseB - baseR);
  }

  const needSum = (V) => {
    let sum = 0;
    for (const x of compScore(V)) sum += x;
    return sum;
  };

  // How well a team's needs fit together beyond what each member brings to a typical team, which its
  // role win rate already holds: 0 for an empty team and for a single pick. Open roles count as typical.
  function compPoints(team) {
    // Vectors summed in role order, so a team of one pick sums exactly as its typical team does.
    const teamOf = (members) => sumVec(ROLES.flatMap((role) => {
      const held = members.filter((m) => m.role === role);
      return held.length ? held.map((m) => champs[m.id].vec) : [avgVec[role]];
    }));
    const typNeeds = needSum(teamOf([]));
    let pts = needSum(teamOf(team)) - typNeeds;
    for (const m of team) pts -= needSum(teamOf([m])) - typNeeds;
    return pts;
  }

  // The chance that blue wins with what is known of the draft; unknown picks count as average ones.
  // Every part is blue's minus red's, so swapping the teams negates it exactly.
  function winEstimate(draft) {
    const blue = assignRoles((draft && draft.blue) || []);
    const red = assignRoles((draft && draft.red) || []);
    let strengthB = 0;
    let strengthR = 0;
    for (const m of blue) strengthB += strengthPoints(m);
    for (const m of red) strengthR += strengthPoints(m);
    let lanes = 0;
    let lanesKnown = 0;
    for (const role of ROLES) {
      const b = blue.find((m) => m.role === role);
      const r = red.find((m) => m.role === role);
      if (!b || !r) continue;
      lanes += lanePoints(b.id, r.id, role);
      lanesKnown++;
    }
    const comp = clamp(WIN_COMP * (compPoints(blue) - compPoints(red)), -WIN_COMP_MAX, WIN_COMP_MAX);
    const known = Math.min(5, blue.length) + Math.min(5, red.length);
    const parts = [
      { group: 'strength', value: WIN_STRENGTH * (strengthB - strengthR), label: 'Champion strength in role',
        detail: `Role win rates this patch, shrunk for small samples; ${known} of 10 picks known` },
      { group: 'lanes', value: WIN_LANES * lanes, label: 'Lanes',
        detail: `${lanesKnown} of 5 lanes known: lane records beyond each champion's own win rate` },
      { group: 'composition', value: comp, label: 'Composition',
        detail: 'How each team\'s picks fit together (frontline, engage, peel, CC, waveclear, damage, range, damage mix) beyond what each brings to a typical team' },
    ];
    const points = parts[0].value + parts[1].value + parts[2].value;
    // The larger chance is computed once and the smaller is 1 minus it, so the two sides mirror exactly.
    const hi = 1 / (1 + Math.exp(-Math.abs(points) / DATA_SCALE));
    const lo = 1 - hi;
    return { blue: points >= 0 ? hi : lo, red: points >= 0 ? lo : hi, points, known, parts };
  }

  // ---------------------------------------------------------------- what the page shows beside the advice
  // Win conditions of two team reports, the drawer's matchup lists and famous entries, board rows
  // of seats the client gives no role, the data's provenance and champions added from the CDN.

  const CURVE_LEAD = 0.3; // curve strength (0-5 scale) by which a side owns the early or late game
  const LIST_MIN_GAMES = 300; // the drawer lists a lane record from this many games on
  const LIST_MIN_EDGE = 0.5; // win-rate points a listed matchup lies away from the average
  const LIST_LENGTH = 6;
  const CDN_ID = /^[A-Za-z][A-Za-z0-9]*$/; // ids travel in links and attributes: letters and digits
  // Names of the profile ratings, in RKEYS order.
  const RATING_NAMES = ['Engage', 'Peel', 'Crowd control', 'Poke', 'Burst', 'Sustained DPS', 'Durability',
    'Mobility', 'Waveclear', 'Split push', 'Early game', 'Late game', 'Sustain', 'Anti-tank', 'Dive', 'Pick',
    'Teamfight'];
  const RATINGS = Object.freeze(RKEYS.map((key, i) => Object.freeze([key, RATING_NAMES[i]])));

  // Plain-language win conditions for the two team reports ({blue, red}), in reading order, as
  // records the page words: {rule: 'early' or 'late', side} for the side ahead in that phase,
  // {rule: 'identity', side, name} and, from three picks, {rule: 'physical' or 'magic', side, share}
  // at the thresholds of the team warnings.
  function winConditions(reps) {
    const out = [];
    const lead = (i) => reps.blue.curve[i] - reps.red.curve[i];
    for (const [rule, i] of [['early', 0], ['late', 2]]) {
      if (lead(i) > CURVE_LEAD) out.push({ rule, side: 'blue' });
      else if (-lead(i) > CURVE_LEAD) out.push({ rule, side: 'red' });
    }
    for (const side of ['blue', 'red']) {
      const best = reps[side].identity[0];
      if (best) out.push({ rule: 'identity', side, name: best[0] });
    }
    for (const side of ['blue', 'red']) {
      const rep = reps[side];
      if (rep.count < 3) continue;
      if (rep.dmg.ad > AD_WARNING + SHARE_EPS) out.push({ rule: 'physical', side, share: rep.dmg.ad });
      else if (rep.dmg.ap > AP_WARNING + SHARE_EPS) out.push({ rule: 'magic', side, share: rep.dmg.ap });
    }
    return out;
  }

  // A champion's hardest and easiest lane opponents in a role from the statistics: records of
  // {id, d (lane points against the average), wr, games}, worst first and best first.
  function dataMatchups(id, role) {
    if (!role || !champ(id)) return { worst: [], best: [] };
    const rows = [];
    for (const other of order) {
      if (other === id) continue;
      const st = champs[other].roles[role];
      if (!st || !st.viable) continue;
      const m = matchup(id, other, role);
      if (m.games >= LIST_MIN_GAMES) rows.push({ id: other, d: m.data, wr: m.wr, games: m.games });
    }
    rows.sort((a, b) => a.d - b.d);
    return {
      worst: rows.filter((r) => r.d < -LIST_MIN_EDGE).slice(0, LIST_LENGTH),
      best: rows.filter((r) => r.d > LIST_MIN_EDGE).reverse().slice(0, LIST_LENGTH),
    };
  }

  // The famous list entries around a champion, each {id, s, why}: who counters it, whom it counters
  // and its synergies, in the list's order.
  function famousFor(id) {
    const list = (table) => Object.keys(table || {}).map((other) => ({ id: other, s: table[other].s, why: table[other].why }));
    const counteredBy = [];
    for (const counter of Object.keys(famous)) {
      const e = famous[counter][id];
      if (e) counteredBy.push({ id: counter, s: e.s, why: e.why });
    }
    return { counteredBy, counters: list(famous[id]), synergies: list(synergy[id]) };
  }

  // A team's seats as five board entries in role order (null where nobody is placed). Own team: a
  // seat keeps its assigned role (of two with the same role the later stays); the seats without
  // one that show a champion (locked or hovered) go to the roles their champions play, the local
  // player's first, then the rest jointly; seats showing nothing take what is left in seat order.
  // All of these are marked inferred. `byChampion` (the enemy, whose roles and hovers the client
  // never shows): the seats with a champion go to the roles those champions play.
  function placeSeats(seats, byChampion) {
    const rows = ROLES.map(() => null);
    if (byChampion) {
      const shown = (seats || []).filter((s) => s && s.id).map((s) => ({ id: s.id, role: null }));
      for (const m of assignRoles(shown)) rows[ROLES.indexOf(m.role)] = { id: m.id, inferred: true };
      return rows;
    }
    const rest = [];
    for (const seat of seats || []) {
      if (!seat) continue;
      const i = ROLES.indexOf(seat.role);
      if (i < 0) { rest.push(seat); continue; }
      if (rows[i]) rest.push({ ...rows[i], role: null });
      rows[i] = seat;
    }
    const shows = (s) => [s.id, s.hover].find((id) => id && champ(id)) || null;
    const byChamp = (group) => {
      const free = ROLES.filter((_, i) => !rows[i]);
      const placed = group.slice(0, free.length);
      fitRoles(placed.map(shows), free).forEach((role, k) => { rows[ROLES.indexOf(role)] = { ...placed[k], inferred: true }; });
    };
    byChamp(rest.filter((s) => s.local && shows(s)));
    byChamp(rest.filter((s) => !s.local && shows(s)));
    for (const seat of rest.filter((s) => !shows(s))) {
      const free = rows.findIndex((row) => !row);
      if (free < 0) break;
      rows[free] = { ...seat, inferred: true };
    }
    return rows;
  }

  // Where the statistics come from: {patches, rank, ddragon (the static-data version they match),
  // source, generated (the date they were collected)}.
  function dataSource() {
    const stats = typeof STATS !== 'undefined' ? STATS : {};
    return { patches: stats.patches || [], rank: String(stats.rank || ''), ddragon: String(stats.ddragon || ''),
      source: String(stats.source || ''), generated: String(stats.generated || '') };
  }

  // Adds a champion the catalogue lacks from a Data Dragon champion-list entry, with its curated
  // profile when there is one, else an estimated one. Answers whether it was added.
  function addFromDataDragon(id, entry) {
    if (champ(id) || !CDN_ID.test(id) || !entry || typeof entry.name !== 'string') return false;
    const db = typeof DB !== 'undefined' && DB.champs ? DB.champs : {};
    const st = { key: Number(entry.key), name: entry.name, title: entry.title, tags: entry.tags, info: entry.info, roles: {}, ban: 0 };
    addChampion(id, st, has(db, id) ? db[id] : undefined);
    kept.candidates = Object.create(null); // an off-meta candidate, perhaps
    return true;
  }

  // ---------------------------------------------------------------- data age

  // The game patch a version names, as [major, minor]: Data Dragon's "16.24.1" and the League
  // Client's "16.24.736.4152" are both [16, 24], the statistics' "16.3" is [16, 3]; null when
  // the text does not begin with two numbers.
  function patchOf(version) {
    const m = /^(\d{1,4})\.(\d{1,4})(?:\.|$)/.exec(typeof version === 'string' ? version : '');
    return m ? [Number(m[1]), Number(m[2])] : null;
  }

  const comparePatches = (a, b) => a[0] - b[0] || a[1] - b[1];

  // How far the statistics lag behind the game: null unless `gameVersion` names a patch newer than
  // every patch the statistics cover (`patches`, by default those of the shipped statistics).
  function dataAge(gameVersion, patches = dataSource().patches) {
    const game = patchOf(gameVersion);
    const covered = (Array.isArray(patches) ? patches : []).map(patchOf).filter(Boolean).sort(comparePatches);
    const stats = covered[covered.length - 1];
    if (!game || !stats || comparePatches(game, stats) <= 0) return null;
    const [s, g] = [stats.join('.'), game.join('.')];
    return { stats: s, game: g, text: `Statistics from patch ${s} · game is on ${g}` };
  }

  // ---------------------------------------------------------------- public members

  return {
    ROLES,
    init,
    champs,
    byKey,
    tiers,
    avgVec,
    viableRoles,
    matchup,
    metaPoints,
    assignRoles,
    recommend,
    recommendWithOffMeta,
    withOffMeta,
    evaluate,
    recommendBans,
    advise,
    teamReport,
    laneMatchups,
    addChampion,
    RATINGS,
    winConditions,
    dataMatchups,
    famousFor,
    placeSeats,
    dataSource,
    addFromDataDragon,
    dataAge,
    winEstimate,
  };
})();
