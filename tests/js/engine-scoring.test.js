// Engine candidate scoring, team fit, recommendations, bans and team report, on small fixtures.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { engineWith, plain, draft } = require('./engine-fixture.js');

const near = (got, want, eps = 0.001, msg) =>
  assert.ok(Math.abs(got - want) <= eps, `${msg ? msg + ': ' : ''}got ${got}, want ${want}`);
const grouped = (n) => new Intl.NumberFormat(undefined, { maximumFractionDigits: 0 }).format(n);
const partsOf = (rec, group) => rec.parts.filter((p) => p.group === group);
const find = (rec, label) => rec.parts.find((p) => p.label === label);
const row = (share, wr, pr, games) => [share, wr, pr, games];
const HALF = 'half weight off-meta: another role can bring this';

test('public members are exactly the engine\'s interface', () => {
  const { E } = engineWith();
  assert.deepEqual(Object.keys(E), ['ROLES', 'init', 'champs', 'byKey', 'tiers', 'avgVec', 'viableRoles', 'matchup',
    'metaPoints', 'assignRoles', 'recommend', 'recommendWithOffMeta', 'withOffMeta', 'evaluate', 'recommendBans', 'advise', 'teamReport', 'laneMatchups',
    'addChampion', 'RATINGS', 'winConditions', 'dataMatchups', 'famousFor', 'placeSeats', 'dataSource', 'addFromDataDragon', 'dataAge',
    'winEstimate']);
  assert.deepEqual(plain(E.ROLES), ['Top', 'Jungle', 'Mid', 'ADC', 'Support']);
});

test('meta: off-meta cost by games, melee ADC, lane knowledge; win rate and rarely-played parts', () => {
  const { E } = engineWith({
    champs: {
      Foe: { roles: { Top: row(0.9, 0.5, 0.05, 9000), ADC: row(0.9, 0.5, 0.05, 9000) } },
      Melee: { roles: { Mid: row(0.9, 0.5, 0.05, 9000) } },
      Top3000: { roles: { Mid: row(0.9, 0.5, 0.05, 9000), Top: row(0.02, 0.5, 0.001, 3000) } },
      Top800: { roles: { Mid: row(0.9, 0.5, 0.05, 9000), Top: row(0.02, 0.5, 0.001, 800) } },
      Top799: { roles: { Mid: row(0.9, 0.5, 0.05, 9000), Top: row(0.02, 0.5, 0.001, 799) } },
      Rare: { roles: { Mid: row(0.9, 0.52, 0.002, 3000) } },
      Rarer: { roles: { Mid: row(0.9, 0.5, 0.0099, 3000) } },
      Few: { roles: { Mid: row(0.9, 0.6, 0.002, 299) } },
      Brawler: { r: { bu: 5, dp: 5, pe: 1, cc: 2 }, roles: { Mid: row(0.9, 0.5, 0.05, 9000) } },
    },
  });
  const meta = (d, id, role) => partsOf(E.evaluate(d, id, role), 'meta').map((p) => [p.label, +p.value.toFixed(4), p.detail]);
  assert.deepEqual(plain(meta(draft(), 'Melee', 'ADC')), [['Off-meta in ADC', -7.5,
    '0 Emerald+ games as ADC; blind it is easy to punish: off-meta picks work best as counter-picks']]);
  const vsTop = draft({ red: [['Foe', 'Top']] });
  assert.deepEqual(plain(meta(vsTop, 'Top3000', 'Top')), [
    ['Off-meta in Top', -1, `${grouped(3000)} Emerald+ games as Top`],
    ['50.0% win rate in Top', 0, `${grouped(3000)} Emerald+ games, 0.1% pick rate`],
  ].filter((p) => p[1] !== 0)); // a meta edge of 0 is dropped
  near(find(E.evaluate(vsTop, 'Top800', 'Top'), 'Off-meta in Top').value, -2, 1e-12);
  near(find(E.evaluate(vsTop, 'Top799', 'Top'), 'Off-meta in Top').value, -3.5, 1e-12);
  // A damage-heavy support without peel or crowd control pays one more point; a known lane pays no blind cost.
  near(find(E.evaluate(draft({ red: [['Foe', 'Support']] }), 'Brawler', 'Support'), 'Off-meta in Support').value, -4.5, 1e-12);

  assert.deepEqual(plain(meta(draft(), 'Rare', 'Mid')), [
    ['52.0% win rate in Mid', 0.25, `${grouped(3000)} Emerald+ games, 0.2% pick rate`],
    ['Rarely played Mid', -3.2, '0.20% pick rate: win rate is inflated by specialists'],
  ]);
  assert.deepEqual(plain(meta(draft(), 'Rarer', 'Mid')), []); // −0.04 is below the floor
  assert.deepEqual(plain(meta(draft(), 'Few', 'Mid')), []); // under 300 games: no meta parts
});

test('admission: off-meta halves positive threat and team parts, keeps negatives whole', () => {
  const { E } = engineWith({
    champs: {
      Diver: { r: { dv: 5 }, flags: 'aa', roles: { Top: row(0.9, 0.5, 0.05, 9000) } },
      // Blocks autos (+), peels (+), and is an immobile carry that divers reach (−).
      Carry: { range: 'ranged', flags: 'antiAA', r: { tk: 1, mo: 1, bu: 5, dp: 5, pe: 3 }, roles: { Top: row(0.9, 0.5, 0.05, 9000) } },
    },
  });
  const d = draft({ red: [['Diver', 'Top']] });
  const onRole = partsOf(E.evaluate(d, 'Carry', 'Top'), 'threats');
  const offMeta = partsOf(E.evaluate(d, 'Carry', 'Mid'), 'threats');
  assert.ok(onRole.some((p) => p.value > 0) && onRole.some((p) => p.value < 0), 'fixture has both signs');
  assert.deepEqual(plain(offMeta), plain(onRole.map((p) => (p.value > 0
    ? { ...p, value: p.value / 2, detail: p.detail ? `${p.detail} · ${HALF}` : HALF }
    : p))));
});

test('comfort: pool and mastery', () => {
  const { E } = engineWith({ champs: { Main: { roles: { Mid: row(0.9, 0.5, 0.05, 9000) } } } });
  const cases = [
    [100000, 1.0, '100k mastery points'],
    [1000000, 2.0, '1000k mastery points'],
    [5000000, 2.5, '5000k mastery points'],
    [11000, null], // 0.041 is dropped
    [10000, null],
    [0, null],
  ];
  for (const [pts, value, detail] of cases) {
    const m = find(E.evaluate(draft({ mastery: { Main: pts } }), 'Main', 'Mid'), 'Mastery');
    if (value === null) assert.equal(m, undefined, `${pts}`);
    else { near(m.value, value, 1e-9, `${pts}`); assert.equal(m.detail, detail); }
  }
  const pooled = E.evaluate(draft({ pool: new Set(['Main']) }), 'Main', 'Mid');
  assert.deepEqual(plain(partsOf(pooled, 'comfort')), [{ group: 'comfort', value: 2, label: 'In your champion pool', detail: '' }]);
  assert.equal(E.evaluate(draft({ pool: new Set(['Other']) }), 'Main', 'Mid').parts.length, 0);
});

test('lane and counters: famous counters in lane at full weight without data, elsewhere at 0.6', () => {
  const top = { roles: { Top: row(0.9, 0.5, 0.05, 9000) } };
  const { E } = engineWith({
    champs: {
      Jax: top, Yi: { name: 'Master Yi', roles: { Top: row(0.5, 0.5, 0.05, 9000), Jungle: row(0.5, 0.5, 0.05, 9000) } }, Teemo: top, Malph: top,
      Nunu: { roles: { Jungle: row(0.8, 0.5, 0.05, 9000), Top: row(0.2, 0.5, 0.01, 2000) } },
    },
    counters: [['Jax', 'Yi', 2, 'Counter Strike'], ['Teemo', 'Jax', 1, 'Blind'], ['Jax', 'Nunu', 2, 'Counter Strike']],
  });
  const lane = E.evaluate(draft({ red: [['Yi', 'Top']] }), 'Jax', 'Top');
  assert.deepEqual(plain(partsOf(lane, 'lane').map((p) => [p.label, p.value, p.detail])),
    [['Famous counter to Master Yi', 0.7, 'Counter Strike']]);
  near(lane.laneEdge, 0.7, 1e-12);
  const elsewhere = E.evaluate(draft({ red: [['Yi', 'Jungle'], ['Teemo', 'Mid']] }), 'Jax', 'Top');
  assert.deepEqual(plain(partsOf(elsewhere, 'counters').map((p) => [p.label, +p.value.toFixed(6), p.detail])),
    [['Counters Master Yi', 0.42, 'Counter Strike'], ['Countered by Teemo', -0.21, 'Blind']]);
  const victim = E.evaluate(draft({ red: [['Jax', 'Top']] }), 'Yi', 'Top');
  assert.deepEqual(plain(partsOf(victim, 'lane').map((p) => [p.label, p.value])), [['Jax is a famous counter', -0.7]]);
  // A jungler met in the top lane: the counter stays a counter across the map, not a lane result.
  const offLane = E.evaluate(draft({ red: [['Nunu', 'Top']] }), 'Jax', 'Top');
  assert.deepEqual(plain(partsOf(offLane, 'lane')), []);
  assert.deepEqual(plain(partsOf(offLane, 'counters').map((p) => [p.label, +p.value.toFixed(6)])), [['Counters Nunu', 0.42]]);
  near(offLane.laneEdge, 0, 1e-12);
});

test('lane: data parts with grouped games, kit parts for small samples', () => {
  const mid = { roles: { Mid: row(0.9, 0.5, 0.05, 9000) } };
  const { E } = engineWith({
    champs: { Ahri: mid, Zed: mid, Zoe: { flags: 'antiAD2', roles: mid.roles }, Zyra: mid },
    matchups: { Mid: { Ahri: { Zed: [5500, 10000], Zoe: [30, 50], Zyra: [35, 50] } } },
  });
  const big = find(E.evaluate(draft({ red: [['Zed', 'Mid']] }), 'Ahri', 'Mid'), '55.0% vs Zed');
  assert.equal(big.detail, `${grouped(10000)} Emerald+ games in Mid`);
  const small = partsOf(E.evaluate(draft({ red: [['Zoe', 'Mid']] }), 'Ahri', 'Mid'), 'lane');
  assert.deepEqual(plain(small.map((p) => [p.label, p.detail])), [['Kit matchup vs Zoe', '50 games only: estimated from kits (Zoe\'s armor kit vs your AD)']]);
  const noKit = partsOf(E.evaluate(draft({ red: [['Zyra', 'Mid']] }), 'Ahri', 'Mid'), 'lane');
  assert.deepEqual(plain(noKit.map((p) => [p.label, p.detail])), [['Kit matchup vs Zyra', '50 games only: no kit edge, shrunk toward even']]);
});

test('score: 50 plus the parts, limited to 0-100 while total keeps the sum', () => {
  const mid = { roles: { Mid: row(0.9, 0.5, 0.05, 9000) } };
  const { E } = engineWith({ champs: { Ahri: mid, Zed: mid }, matchups: { Mid: { Ahri: { Zed: [10000, 10000] } } } });
  const d = draft({ red: [['Zed', 'Mid']], blue: [['Ahri', 'Mid']] });
  const win = E.evaluate(d, 'Ahri', 'Mid');
  assert.ok(win.total > 60);
  assert.equal(win.score, 100);
  const lose = E.evaluate({ ...d, side: 'red' }, 'Zed', 'Mid');
  assert.ok(lose.total < -55);
  assert.equal(lose.score, 0);
  near(win.total, win.parts.reduce((s, p) => s + p.value, 0), 1e-12);
  assert.deepEqual(Object.keys(plain(win)), ['id', 'role', 'score', 'total', 'parts', 'offMeta', 'laneEdge', 'laneKnown']);
});

test('flex pick while the own team has at most one member', () => {
  const { E } = engineWith({
    champs: {
      Flex: { roles: { Mid: row(0.6, 0.5, 0.05, 9000), Top: row(0.3, 0.5, 0.02, 4000) } },
      A: { roles: { ADC: row(0.9, 0.5, 0.05, 9000) } },
      B: { roles: { Support: row(0.9, 0.5, 0.05, 9000) } },
    },
  });
  const flex = (d) => find(E.evaluate(d, 'Flex', 'Top'), 'Flex pick');
  assert.deepEqual(plain(flex(draft())), { group: 'team', value: 0.5, label: 'Flex pick', detail: 'Viable Mid/Top: hides your role assignment' });
  assert.ok(flex(draft({ blue: [['A', 'ADC']] })));
  assert.equal(flex(draft({ blue: [['A', 'ADC'], ['B', 'Support']] })), undefined);
  // Flex is the last part.
  const parts = E.evaluate(draft(), 'Flex', 'Top').parts;
  assert.equal(parts[parts.length - 1].label, 'Flex pick');
});

// Threats: a typical champion dominates every role average (pick rate 100 against 0.001 for the
// others), so the typical enemy vector is exact to 0.1 %.
const THREAT_CHAMPS = (() => {
  const typ = (over = {}) => ({ dmg: [0.5, 0.5, 0], r: { tk: 3, ...over.r }, ...over });
  const sup = { Support: row(0.5, 0.5, 0, 0) }; // viable, weighs 0.001 in the support average only
  const special = (spec) => ({ dmg: [0.5, 0.5, 0], ...spec, roles: sup });
  return {
    Typ: typ({ roles: { Top: row(0.2, 0.5, 100, 9e5), Jungle: row(0.2, 0.5, 100, 9e5), Mid: row(0.2, 0.5, 100, 9e5), ADC: row(0.2, 0.5, 100, 9e5), Support: row(0.2, 0.5, 100, 9e5) } }),
    Ad85: special({ dmg: [0.85, 0.15, 0], r: { tk: 3 } }),
    Ap90: special({ dmg: [0.1, 0.9, 0], r: { tk: 3 } }),
    Wall: special({ r: { tk: 5 } }),
    ArmorKit: special({ flags: 'antiAD2' }),
    MrKit: special({ flags: 'antiAP' }),
    Adc: special({ cls: 'Marksman', range: 'ranged', r: { dp: 5, tk: 3 } }),
    Blocker: special({ flags: 'antiAA antiProj' }),
    Diver: special({ r: { dv: 5, tk: 3 } }),
    Peeler: special({ r: { pe: 5 }, flags: 'lockdown' }),
    Glass: special({ r: { tk: 1, mo: 1, bu: 5, dp: 5 } }),
    Poker: special({ r: { po: 5, tk: 3 } }),
    Engager: special({ r: { en: 5, tk: 3 } }),
    Artillery: special({ r: { po: 4, mo: 1 } }),
    Dasher: special({ r: { mo: 5, tk: 3 } }),
    Vex: special({ flags: 'antiDash2' }),
    Stunner: special({ r: { cc: 5, tk: 3 } }),
    Cleanser: special({ flags: 'antiCC' }),
    FragileDiver: special({ r: { dv: 4, tk: 2 } }),
    Hyper: special({ flags: 'needsPeel', r: { tk: 3 } }),
    Tank: special({ r: { tk: 5 } }),
    Squishy: special({ r: { tk: 0 } }),
    Shredder: special({ r: { at: 5 } }),
    NoAT: special({ r: { at: 0 } }),
    MeleeAA: special({ flags: 'aa', r: { dp: 5, tk: 3 } }),
    ProjBlocker: special({ flags: 'antiProj' }),
    ArmorTank: special({ flags: 'antiAD2', r: { tk: 5 } }),
    ShieldPeeler: special({ flags: 'antiCC', r: { pe: 5 } }),
    Stopper: special({ flags: 'antiDash' }),
    Dasher2: special({ r: { mo: 5, tk: 3 } }),
    Diver2: special({ r: { dv: 5, tk: 3 } }),
    AllAnswers: special({ r: { pe: 5, en: 5, dv: 5, tk: 3 }, flags: 'lockdown antiCC' }),
  };
})();

test('threats: each rule\'s condition, value, label and detail', () => {
  const { E } = engineWith({ champs: THREAT_CHAMPS });
  const dw = 0.49; // ratings bu 2, dp 2
  const typ = ['Typ', 'Typ', 'Typ', 'Typ'];
  const two = ' (2 unknown picks counted as typical)';
  const cases = [
    // enemies (in Top, Jungle, Mid, ADC, Support order), candidate, label, value, detail.
    // The damage split counts unknown picks as typical (50/50): three 85 % AD picks make a 71 % AD team.
    [['Ad85', 'Ad85', 'Ad85'], 'Wall', 'Tank vs 71% AD enemy', 0.12 / 0.7 * 4, 'One damage type: armor stacking hard-counters them' + two],
    [['Ad85', 'Ad85', 'Ad85', 'Ad85', 'Ad85'], 'Wall', 'Tank vs 85% AD enemy', 2, 'One damage type: armor stacking hard-counters them'], // 2.29, limited
    [['Ap90', 'Ap90', 'Ap90'], 'Wall', 'Tank vs 74% AP enemy', 0.18 / 0.7 * 4, 'One damage type: magic resist stacking hard-counters them' + two],
    [['Ad85', 'Ad85', 'Ad85'], 'ArmorKit', 'Anti-AD kit vs 71% AD', 0.42 ** 1.5 * 2.25 * 2, 'Kit scales with armor / punishes physical attackers' + two],
    [['Ap90', 'Ap90', 'Ap90'], 'ArmorKit', 'Anti-AD kit wasted vs 74% AP', -0.48 * 2, 'Enemy deals mostly magic damage' + two],
    [['Ap90', 'Ap90', 'Ap90'], 'MrKit', 'Anti-AP kit vs 74% AP', 0.48 ** 1.5 * 2.25, 'Kit scales with magic resist / blanks magic burst' + two],
    [['Ad85', 'Ad85', 'Ad85'], 'MrKit', 'Anti-AP kit wasted vs 71% AD', -0.42, 'Enemy deals mostly physical damage' + two],
    [['Typ', 'Typ', 'Typ', 'Adc'], 'Blocker', 'Shuts down auto-attackers', 0.796 * 1.6, 'Their team leans on auto-attacks far more than usual'],
    [['MeleeAA'], 'Blocker', 'Shuts down auto-attackers', 0.796 * 1.6, 'Their team leans on auto-attacks far more than usual'],
    [['Typ', 'Typ', 'Typ', 'Adc'], 'Blocker', 'Blocks their projectiles', 0.796 * 0.7, 'Wind wall / shield / reflect vs marksmen and poke'],
    // Rules over the known picks' difference from typical picks weigh it by the share known (1 of 5 here).
    [['Diver'], 'Peeler', 'Peels their divers', (0.6 * 3 + 0.6) / 5, 'Their team dives far more than usual'],
    [['Diver', ...typ], 'Peeler', 'Peels their divers', 2, 'Their team dives more than usual'], // 2.4, limited
    [['Diver'], 'Glass', 'Immobile carry vs heavy dive', -1.5 / 5, 'Their divers/assassins will reach you'],
    [['Poker'], 'Engager', 'Answers their poke', 1.5 / 5, 'Hard engage / sustain beats poke comps'],
    [['Engager'], 'Peeler', 'Disengages their engage', 2.5 / 5, 'Their team has far more engage than usual'],
    [['Engager'], 'Artillery', 'Immobile poke vs hard engage', -1.5 / 5, 'They can jump on you'],
    [['Dasher'], 'Vex', 'Punishes their dashes', 3 / 5, 'Their team dashes far more than usual'],
    [['Dasher'], 'Peeler', 'Punishes their dashes', 0.8 / 5, 'Their team dashes far more than usual'],
    [['Stunner', ...typ], 'Cleanser', 'Cleanses / ignores their CC', 0.9, 'Their team has more crowd control than usual'],
    [['Stunner', ...typ], 'FragileDiver', 'Fragile diver into heavy CC', -0.36, ''],
    [['Hyper'], 'Diver', 'Dives their immobile carries', 1.2, ''],
    [['Tank', ...typ], 'Shredder', 'Shreds their tanky frontline', 2 * 3 / 3 * 1.2 * dw, 'Their team has more frontline than usual'],
    [['Tank', ...typ], 'NoAT', 'Struggles vs their tanky frontline', 2 * -2 / 3 * 1.2 * dw, 'Their team has more frontline than usual'],
    [['Squishy', ...typ], 'Shredder', 'Anti-tank tools wasted (squishy enemy)', -1 * 3 / 3 * 1.2 * dw, 'Their team has a bit less frontline than usual'],
  ];
  const roles = ['Top', 'Jungle', 'Mid', 'ADC', 'Support'];
  const cand = (enemies, id) => E.evaluate(draft({ red: enemies.map((e, i) => [e, roles[i]]) }), id, 'Support');
  for (const [enemies, id, label, value, detail] of cases) {
    const p = find(cand(enemies, id), label);
    assert.ok(p, `${id} vs ${enemies}: no "${label}"`);
    assert.equal(p.group, 'threats');
    near(p.value, value, 0.005, `${id} vs ${enemies}`);
    assert.equal(p.detail, detail);
  }
  // Not triggered: a lone champion without anti-tank gains nothing from a squishy enemy (no part),
  // neutral anti-tank never scores, one 85 % AD pick among four unknown ones is no one-sided team,
  // an empty enemy team gives no threat parts at all, and a block of projectiles only stops no sword.
  const threats = (enemies, id) => partsOf(cand(enemies, id), 'threats');
  assert.deepEqual(plain(threats(['Squishy'], 'NoAT').filter((p) => /tank/i.test(p.label))), []);
  assert.deepEqual(plain(threats(['Tank'], 'Typ').filter((p) => /tank/i.test(p.label))), []);
  assert.deepEqual(plain(threats(['Ad85'], 'Wall')), []);
  assert.deepEqual(plain(threats([], 'Wall')), []);
  assert.deepEqual(plain(threats(['Typ'], 'Peeler')), []); // a typical enemy threatens nothing in particular
  assert.deepEqual(plain(threats(['MeleeAA', 'MeleeAA'], 'ProjBlocker')), []);
});

test('threats: one fact counts once, every part and the group are limited', () => {
  const { E } = engineWith({
    champs: THREAT_CHAMPS,
    counters: [['Vex', 'Dasher', 2, 'Her fear stops his dashes'], ['Stopper', 'Dasher', 1, 'Grounds him']],
  });
  const roles = ['Top', 'Jungle', 'Mid', 'ADC', 'Support'];
  const threats = (enemies, id) => plain(partsOf(E.evaluate(draft({ red: enemies.map((e, i) => [e, roles[i]]) }), id, 'Support'), 'threats')
    .map((p) => [p.label, +p.value.toFixed(3)]));
  const ad5 = ['Ad85', 'Ad85', 'Ad85', 'Ad85', 'Ad85'];
  // Tank (2.29) and anti-AD kit (2.64) speak of one damage split: only the larger counts, limited to 2.
  assert.deepEqual(threats(ad5, 'ArmorTank'), [['Anti-AD kit vs 85% AD', 2]]);
  // Disengage and cleanse answer the same engage: the larger counts.
  const engage = ['Engager', 'Engager', 'Engager', 'Engager', 'Engager'];
  const answers = threats(engage, 'ShieldPeeler').filter(([l]) => /Disengages|Cleanses/.test(l));
  assert.deepEqual(answers, [['Disengages their engage', 2]]);
  // A famous counter and the rules about the same enemy are one fact, worth the larger of the two:
  // the dash rule credits Vex 0.6 for Dasher, her counter across the map 0.6 × 0.35 × 2 = 0.42.
  assert.deepEqual(threats(['Dasher'], 'Vex'), [['Punishes their dashes', 0.18]]);
  // Two dashers, a counter (0.21) to one of them: the rule credits 2/5 × 4 × 0.7 = 1.12, half of it
  // for the countered dasher, of which the counter already holds 0.21.
  assert.deepEqual(threats(['Dasher', 'Dasher2'], 'Stopper').filter(([l]) => /dashes/.test(l)), [['Punishes their dashes', 0.91]]);
  // The group: parts above 3.5 in all are scaled down together, the note says so.
  const many = E.evaluate(draft({ red: ['Diver', 'Engager', 'Poker', 'Hyper', 'Diver2'].map((e, i) => [e, roles[i]]) }), 'AllAnswers', 'Support');
  const parts = partsOf(many, 'threats');
  near(parts.reduce((s, p) => s + p.value, 0), 3.5, 1e-9);
  assert.ok(parts.every((p) => p.value <= 2 && p.detail.endsWith('threats count at most 3.5 points in all')));
});

// Team fit: one melee champion is the average Top pick, one ranged champion the average Mid pick;
// the other roles have no average (zero vectors). Candidates differ from the average in one trait.
function teamFixture() {
  const tiny = (roles) => Object.fromEntries(roles.map((r) => [r, row(0.5, 0.5, 0.0001, 0)]));
  const even = [0.73, 0.27, 0];
  return engineWith({
    champs: {
      Base: { dmg: even, roles: { Top: row(0.9, 0.5, 0.5, 9000) } },
      RMid: { range: 'ranged', dmg: even, roles: { Mid: row(0.9, 0.5, 0.5, 9000) } },
      Ranged: { range: 'ranged', dmg: even, roles: tiny(['Top']) },
      OneSided: { dmg: [0.93, 0.07, 0], roles: tiny(['Top']) },
      AdMid: { dmg: [0.93, 0.07, 0], roles: tiny(['Top']) },
      Gunner1: { range: 'ranged', dmg: even, roles: tiny(['Top']) },
      Gunner2: { range: 'ranged', dmg: even, roles: tiny(['Top']) },
      Melee1: { dmg: even, roles: tiny(['Top']) },
      Melee2: { dmg: even, roles: tiny(['Top']) },
    },
  }).E;
}

test('team fit: only what this team needs more or less than a typical team, sharper as the team fills', () => {
  const E = teamFixture();
  const R = (n) => 2 * (1 - Math.exp(-n / 1.2)); // the range need of n ranged champions
  const team = (blue, id) => plain(partsOf(E.evaluate(draft({ blue }), id, 'Top'), 'team').filter((p) => p.label !== 'Flex pick'));
  // A ranged Top pick adds range to a team of one melee Mid (weight 0.55) beyond what it adds to the
  // typical team with a ranged Mid: (R(1) − R(0)) − (R(2) − R(1)).
  const gain = 2 * R(1) - R(2) - R(0);
  const cases = [
    // own team, candidate, parts [label, value]
    [[], 'Ranged', []], // an empty team is a typical team: the win rate already says it
    [[['Melee1', 'Mid']], 'Ranged', [['Adds range', 0.55 * gain]]],
    [[['Melee1', 'Mid'], ['Melee2', 'Jungle']], 'Ranged', [['Adds range', 0.7 * gain]]],
    [[['Gunner1', 'Mid']], 'Ranged', []], // as typical
    // More range than typical already: the range is worth less, but no label says so; no part.
    [[['Gunner1', 'Mid'], ['Gunner2', 'Jungle']], 'Ranged', []],
    // A member in the candidate's role is left out of both sums (weight still counts it).
    [[['Gunner1', 'Top'], ['Melee1', 'Mid']], 'Ranged', [['Adds range', 0.7 * gain]]],
  ];
  for (const [blue, id, want] of cases) {
    const got = team(blue, id);
    assert.deepEqual(got.map((p) => p.label), want.map((p) => p[0]), String(blue));
    want.forEach(([, value], i) => near(got[i].value, value, 0.01, String(blue))); // the average Top pick is 0.4 % ranged
  }
  // Damage balance: with an AD Mid, the AD Top pick makes the team 93 % physical (−80 × 0.2²) where
  // the typical team would be 83 % (−80 × 0.1²): (−3.2 + 0.8) − (−0.8 − 0) = −1.6, weighed 0.55.
  const mix = team([['AdMid', 'Mid']], 'OneSided');
  assert.deepEqual(mix.map((p) => [p.label, p.detail]), [['Makes damage one-sided', 'Team would be ~93% physical damage']]);
  near(mix[0].value, -0.88, 0.01); // the average Top pick is 0.4 % other picks
});

test('synergy: famous duos first, else knock-up and carry pairs', () => {
  const sup = { roles: { Support: row(0.9, 0.5, 0.05, 9000) } };
  const { E } = engineWith({
    champs: {
      Yasuo: { flags: 'knockupUser', roles: { Mid: row(0.9, 0.5, 0.05, 9000) } },
      Malphite: { flags: 'knockup', ...sup },
      Alistar: { flags: 'knockup', ...sup },
      Gragas: { flags: 'knockup', ...sup },
      Janna: { flags: 'knockup', r: { pe: 5 }, ...sup },
      Jinx: { flags: 'needsPeel', roles: { ADC: row(0.9, 0.5, 0.05, 9000) } },
      Xayah: { roles: { ADC: row(0.9, 0.5, 0.05, 9000) } },
      Rakan: sup,
    },
    synergies: [['Xayah', 'Rakan', 3, 'Feathers + Grand Entrance'], ['Yasuo', 'Malphite', 2, 'Shockwave → Last Breath']],
  });
  const syn = (blue, id, role) => plain(partsOf(E.evaluate(draft({ blue }), id, role), 'synergy').map((p) => [p.label, +p.value.toFixed(6), p.detail]));
  assert.deepEqual(syn([['Xayah', 'ADC']], 'Rakan', 'Support'), [['Synergy with Xayah', 3.6, 'Feathers + Grand Entrance']]);
  assert.deepEqual(syn([['Rakan', 'Support']], 'Xayah', 'ADC'), [['Synergy with Rakan', 3.6, 'Feathers + Grand Entrance']]);
  assert.deepEqual(syn([['Alistar', 'Top'], ['Gragas', 'Jungle'], ['Janna', 'Support']], 'Yasuo', 'Mid'),
    [['Knock-up synergy', 2.4, 'Airborne CC enables Yasuo/Yone ultimates']]);
  // A famous partner gives only its famous part; the other knock-up still counts.
  assert.deepEqual(syn([['Malphite', 'Top'], ['Alistar', 'Jungle']], 'Yasuo', 'Mid'),
    [['Synergy with Malphite', 2.4, 'Shockwave → Last Breath'], ['Knock-up synergy', 0.8, 'Airborne CC enables Yasuo/Yone ultimates']]);
  assert.deepEqual(syn([['Janna', 'Support']], 'Jinx', 'ADC'), [['Protect-the-carry synergy', 1, 'Peel/enchanter + immobile hypercarry']]);
  assert.deepEqual(syn([['Jinx', 'ADC']], 'Janna', 'Support'), [['Protect-the-carry synergy', 1, 'Peel/enchanter + immobile hypercarry']]);
});

test('blind risk: the three worst open counters, always over three', () => {
  const mid = (pr = 0.05) => ({ Mid: row(0.9, 0.5, pr, 9000) });
  const { E } = engineWith({
    champs: {
      Cand: { r: { mo: 4 }, roles: mid() },
      C0: { roles: mid() }, // even matchup: never a counter
      C1: { flags: 'lockdown', roles: mid() }, // −0.15
      C2: { flags: 'antiAD', roles: mid() }, // −0.54 − 0.35
      C3: { flags: 'antiAD2', roles: mid() }, // −0.9 − 0.7
      Niche: { flags: 'antiAD2', roles: mid(0.0039) }, // worse, but too rarely picked to count
      Jg: { roles: { Jungle: row(0.9, 0.5, 0.05, 9000) } },
      JgCounter: { flags: 'antiAD2', roles: { Jungle: row(0.9, 0.5, 0.05, 9000) } },
      Top: { roles: { Top: row(0.9, 0.5, 0.05, 9000) } },
    },
    counters: [['C2', 'Cand', 1, 'x'], ['C3', 'Cand', 2, 'y'], ['Niche', 'Cand', 3, 'z']],
  });
  const blind = (d, id = 'Cand', role = 'Mid') => partsOf(E.evaluate(d, id, role), 'blind').map((p) => [p.label, +p.value.toFixed(6), p.detail]);
  assert.deepEqual(plain(blind(draft())), [['Counter-pick risk', -0.264, 'Open counters: C3, C2, C1']]);
  assert.deepEqual(plain(blind(draft({ enemyCanRespond: false }))), [['Counter-pick risk', -0.088, 'Open counters: C3, C2, C1']]);
  assert.deepEqual(plain(blind(draft({ bans: ['C1', 'C2'] }))), [['Counter-pick risk', -0.16, 'Open counters: C3']]);
  assert.deepEqual(plain(blind(draft({ red: [['C0', 'Mid']] }))), []); // lane known
  // The jungle never has a known lane: blind risk holds until the enemy has a jungler.
  assert.equal(blind(draft({ red: [['Top', 'Top']] }), 'Jg', 'Jungle').length, 1);
  assert.deepEqual(plain(blind(draft({ red: [['JgCounter', 'Jungle']] }), 'Jg', 'Jungle')), []);
});

// Recommendations with controlled scores: every champion has the same kit, so threat, team and kit
// parts vanish; lane records against Foe set the lane edge, mastery and pool add comfort.
function recoFixture() {
  const champs = { Foe: { roles: { Mid: row(0.9, 0.5, 0.05, 9000) } } };
  const table = {};
  const G = 100000;
  const winsFor = (edge) => { // wins over G games for a lane data value of `edge`
    const d = edge * (G + 600) / (G * 25);
    return Math.round((G + 4) / (1 + Math.exp(-d)) - 2);
  };
  const plan = {};
  const add = (id, onRole, edge, comfort) => {
    champs[id] = { roles: onRole ? { Mid: row(0.9, 0.5, 0.05, 9000) } : { Top: row(0.9, 0.5, 0.05, 9000), Mid: row(0.02, 0.5, 0.001, 5000) } };
    if (edge) {
      if (id < 'Foe') (table[id] ||= {}).Foe = [winsFor(edge), G];
      else (table.Foe ||= {})[id] = [G - winsFor(edge), G];
    }
    plan[id] = comfort;
  };
  // On-role: scores 56, 55.3, 54 (bar 54, floor 49) and 50.
  add('R1', true, 6, 0); add('R2', true, 5.3, 0); add('R3', true, 4, 0); add('R4', true, 0, 0);
  // Off-meta, lane known: score = 49 + edge + comfort.
  add('P1', false, 3, 2.5); // 54.5, edge 3: earned
  add('P2', false, 2.6, 2.5); // 54.1: earned, but third
  add('P3', false, 1.502, 4.5); // 55.0, edge 1.5: earned
  add('Q', false, 1.4, 4.5); // 54.9, edge 1.4: not promoted, an idea
  add('I1', false, 3.2, 0); // 52.2, key 53.8
  add('I2', false, 1.05, 2.5); // 52.55, key 53.075: a higher score, a lower idea key
  add('Low', false, 0.9, 4.5); // 54.4, edge under 1: neither
  const { E } = engineWith({ champs, matchups: { Mid: table } });
  const pool = new Set(Object.keys(plan).filter((id) => plan[id] >= 4.5));
  const mastery = {};
  for (const [id, c] of Object.entries(plan)) if (c) mastery[id] = 10 ** (4 + Math.min(2.5, c - (pool.has(id) ? 2 : 0)));
  return { E, pool, mastery };
}

test('recommendWithOffMeta: bar, promotion of at most two, ideas by score plus half the lane edge', () => {
  const { E, pool, mastery } = recoFixture();
  const d = draft({ red: [['Foe', 'Mid']], pool, mastery });
  const { main, ideas } = E.recommendWithOffMeta(d, 'Mid');
  const show = (list) => list.map((r) => `${r.id} ${r.score.toFixed(1)}`);
  assert.deepEqual(plain(show(main)), ['R1 56.0', 'R2 55.3', 'P3 55.0', 'P1 54.5', 'R3 54.0', 'R4 50.0']);
  assert.deepEqual(plain(show(ideas)), ['Q 54.9', 'P2 54.1', 'I1 52.2']);
  assert.ok(main.every((r) => r.laneKnown));
  near(main.find((r) => r.id === 'P3').laneEdge, 1.502, 0.002);

  // With every on-role pick gone the bar is 50 and the floor 48.
  const gone = E.recommendWithOffMeta({ ...d, bans: ['R1', 'R2', 'R3', 'R4'] }, 'Mid');
  assert.deepEqual(plain(gone.main.map((r) => r.id)), ['P3', 'P1']);
  assert.deepEqual(plain(gone.ideas.map((r) => r.id)), ['Q', 'P2', 'I1']);
});

test('recommendWithOffMeta: without a known lane an off-meta pick needs the bar plus 3 and is never an idea', () => {
  const mid = { Mid: row(0.9, 0.45, 0.05, 1e6) }; // meta −4: scores 46
  const off = { Top: row(0.9, 0.5, 0.05, 9000), Mid: row(0.02, 0.5, 0.001, 5000) };
  const { E } = engineWith({ champs: { R1: { roles: mid }, R2: { roles: mid }, U1: { roles: off }, U2: { roles: off } } });
  const d = draft({ pool: new Set(['U1', 'U2']), mastery: { U1: 10 ** 6.5 } });
  const { main, ideas } = E.recommendWithOffMeta(d, 'Mid');
  // bar 46 (the last of two on-role picks): U1 at 51 is promoted, U2 at 48.5 is not.
  assert.deepEqual(plain(main.map((r) => `${r.id} ${r.score.toFixed(1)}`)), ['U1 51.0', 'R1 46.0', 'R2 46.0']);
  assert.deepEqual(plain(ideas), []);
  // A promoted pick with the same score as an on-role pick is listed after it.
  const tie = engineWith({
    champs: {
      Foe: { roles: { Mid: row(0.9, 0.5, 0.05, 9000) } },
      Off: { roles: off },
      On: { roles: { Mid: row(0.9, 0.5, 0.05, 9000) } },
    },
    matchups: { Mid: { Foe: { Off: [0, 10000], On: [0, 10000] } } },
  }).E;
  const list = tie.recommendWithOffMeta(draft({ red: [['Foe', 'Mid']] }), 'Mid').main;
  assert.deepEqual(plain(list.map((r) => [r.id, r.score, r.offMeta])), [['On', 100, false], ['Off', 100, true]]);
});

test('recommend: pool only, taken champions skipped, ties in catalogue order', () => {
  const mid = { roles: { Mid: row(0.9, 0.5, 0.05, 9000) } };
  const { E } = engineWith({ champs: { A: mid, B: mid, C: mid, D: mid } });
  assert.deepEqual(plain(E.recommend(draft({ bans: ['B'] }), 'Mid').map((r) => r.id)), ['A', 'C', 'D']);
  assert.deepEqual(plain(E.recommend(draft({ pool: new Set(['D', 'A']) }), 'Mid', { poolOnly: true }).map((r) => r.id)), ['A', 'D']);
  assert.deepEqual(plain(E.recommend(draft(), 'Mid', { poolOnly: true }).map((r) => r.id)), ['A', 'B', 'C', 'D']);
  assert.deepEqual(plain(E.recommend(draft(), 'Jungle')), []);
  assert.deepEqual(plain(E.recommendWithOffMeta(draft(), 'Jungle')), { main: [], ideas: [] });
});

test('bans: scored from the enemy side with presence, best role per champion, limit 12', () => {
  const champs = {
    Meta: { ban: 0.15, roles: { Top: row(0.9, 0.5, 0.125, 9000), Mid: row(0.3, 0.5, 0.01, 3000) } },
    Plain: { roles: { Top: row(0.9, 0.5, 0, 200) } },
    MidOnly: { roles: { Mid: row(0.9, 0.5, 0.05, 9000) } },
    SideMid: { roles: { Top: row(0.88, 0.5, 0.05, 9000), Mid: row(0.12, 0.6, 0.02, 9000) } },
    E1: { roles: { Jungle: row(0.9, 0.5, 0.05, 9000) } },
    E2: { roles: { ADC: row(0.9, 0.5, 0.05, 9000) } },
    E3: { roles: { Support: row(0.9, 0.5, 0.05, 9000) } },
  };
  for (let i = 0; i < 14; i++) champs['T' + i] = { roles: { Top: row(0.9, 0.5, 0.01, 9000) } };
  const { E } = engineWith({ champs });
  const all = E.recommendBans(draft({ mastery: { Plain: 5e6 }, pool: new Set(['Plain']) }), { limit: 40 });
  const meta = all.find((s) => s.id === 'Meta');
  assert.equal(meta.role, 'Top');
  assert.equal(meta.likely, 1);
  assert.deepEqual(plain(meta.parts[meta.parts.length - 1]), { group: 'presence', value: 3.7, label: '12.5% pick, 15.0% ban', detail: '' });
  const team = partsOf(meta, 'team').reduce((s, p) => s + p.value, 0);
  assert.ok(team > 0, 'the flex pick counts as team');
  near(meta.value, meta.total - 0.7 * team + 2.5 + 1.2, 1e-9);
  assert.deepEqual(Object.keys(meta).slice(-2), ['value', 'likely']);
  const plainBan = all.find((s) => s.id === 'Plain');
  assert.deepEqual(plain(plainBan.parts), [{ group: 'presence', value: 0, label: '0.0% pick, 0.0% ban', detail: '' }]); // no comfort for the enemy
  assert.equal(plainBan.total, 0);
  assert.equal(all[0].id, 'Meta');
  // A ban names a role that holds at least 15 % of the champion's games, however well it does elsewhere.
  assert.equal(all.find((s) => s.id === 'SideMid').role, 'Top');
  assert.ok(all.every((s) => !s.parts.some((p) => p.group === 'blind')));
  assert.equal(E.recommendBans(draft()).length, 12);
  // Enemy with only Top open: a Mid-only champion is never suggested; with the enemy complete every role counts.
  const fourEnemies = draft({ red: [['E1', 'Jungle'], ['E2', 'ADC'], ['E3', 'Support'], ['T13', 'Mid']] });
  assert.ok(!E.recommendBans(fourEnemies, { limit: 40 }).some((s) => s.id === 'MidOnly'));
  assert.ok(!E.recommendBans(fourEnemies, { limit: 40 }).some((s) => s.id === 'T13'));
  const full = draft({ red: [['E1', 'Jungle'], ['E2', 'ADC'], ['E3', 'Support'], ['T13', 'Mid'], ['T12', 'Top']] });
  assert.ok(E.recommendBans(full, { limit: 40 }).some((s) => s.id === 'MidOnly'));
});

test('team report: damage, levels, curve, identity and warnings', () => {
  const { E } = engineWith({
    champs: {
      Carry: { cls: 'Marksman', range: 'ranged', dmg: [0.79, 0.21, 0], flags: 'needsPeel', r: { ea: 4, la: 2, wc: 2 } },
      Ad79: { dmg: [0.79, 0.21, 0], r: { wc: 2 } },
      Ad78: { dmg: [0.78, 0.22, 0], r: { wc: 2, bu: 0, dp: 0 } },
      Ad78b: { dmg: [0.78, 0.22, 0], r: { wc: 2, bu: 0, dp: 3 } },
      Ad78c: { dmg: [0.78, 0.22, 0], r: { wc: 2, bu: 1, dp: 2 } },
      Ap73: { dmg: [0.27, 0.73, 0], range: 'ranged', r: { tk: 5, en: 5, tf: 5, wc: 3 } },
      Ap72: { dmg: [0.28, 0.72, 0], range: 'ranged', r: { tk: 5, en: 5, tf: 5, wc: 3 } },
    },
  });
  const empty = E.teamReport(draft(), 'blue');
  assert.deepEqual(plain(empty), {
    count: 0, dmg: { ad: 0, ap: 0, tr: 0 },
    stats: { Frontline: 0, Engage: 0, Peel: 0, CC: 0, Poke: 0, Dive: 0, Waveclear: 0, 'Anti-tank': 0 },
    curve: [0, 0, 0], identity: [], warnings: [], members: [],
  });
  const lone = E.teamReport(draft({ red: [['Carry', 'ADC']] }), 'red');
  assert.deepEqual(plain(lone.curve), [4, 3.3, 2]);
  assert.deepEqual(Object.keys(lone.members[0]), ['c', 'id', 'role', 'inferred']);
  assert.equal(lone.members[0].c, E.champs.Carry);
  const engage = E.teamReport(draft({ blue: [['Ap73', 'Mid']] }), 'blue').identity;
  assert.deepEqual(plain(engage[0]), ['Engage / teamfight', 1]);
  assert.equal(engage.length, 3);
  assert.deepEqual(plain(E.teamReport(draft({ blue: [['Carry', 'ADC'], ['Ad79', 'Top']] }), 'blue').warnings), []);

  const three = (id, side = 'blue') => E.teamReport(draft({ [side]: [[id, 'Top'], [id, 'Jungle'], [id, 'Mid']] }), side).warnings;
  assert.deepEqual(plain(three('Ad78')), ['Little frontline: you will struggle to hold space in fights.',
    'No reliable engage: you depend on the enemy starting fights.', 'Low waveclear: sieges and side waves will be a problem.',
    'Almost no range: you will be kited.']);
  assert.deepEqual(plain(three('Ad79')), ['Little frontline: you will struggle to hold space in fights.',
    'No reliable engage: you depend on the enemy starting fights.',
    '~79% physical damage: armor stacking (and Malphite/Rammus) will blunt you.',
    'Low waveclear: sieges and side waves will be a problem.', 'Almost no range: you will be kited.']);
  assert.deepEqual(plain(three('Ap72', 'red')), []);
  // Exactly 78 % over members of different damage weights sums with rounding noise: still no warning.
  const mixed = E.teamReport(draft({ blue: [['Ad78', 'Top'], ['Ad78b', 'Jungle'], ['Ad78c', 'Mid']] }), 'blue');
  assert.ok(mixed.dmg.ad > 0.78, 'fixture reproduces the rounding noise');
  assert.ok(!mixed.warnings.some((w) => w.includes('physical damage')));
  assert.deepEqual(plain(three('Ap73')), ['~73% magic damage: magic resist stacking will blunt you.']);
  const carries = E.teamReport(draft({ blue: [['Carry', 'ADC'], ['Carry', 'Mid'], ['Ad79', 'Top']] }), 'blue');
  assert.ok(carries.warnings.includes('Immobile carry with little peel.'));
  assert.ok(!carries.warnings.includes('Almost no range: you will be kited.'));
  near(carries.dmg.ad, 0.79, 1e-9);
  near(carries.stats.Waveclear, 6 / 18, 1e-9);
});

test('lane matchups: five rows from blue\'s side, unknown red roles inferred', () => {
  const { E } = engineWith({
    champs: {
      Garen: { roles: { Top: row(0.9, 0.5, 0.05, 9000) } },
      Darius: { roles: { Top: row(0.9, 0.5, 0.05, 9000) } },
      Ahri: { roles: { Mid: row(0.9, 0.5, 0.05, 9000) } },
    },
    matchups: { Top: { Darius: { Garen: [600, 1000] } } },
  });
  const rows = E.laneMatchups(draft({ blue: [['Garen', 'Top'], ['Ahri', 'Mid']], red: [['Darius', null]] }));
  assert.deepEqual(plain(rows.map((r) => r.role)), ['Top', 'Jungle', 'Mid', 'ADC', 'Support']);
  assert.equal(rows[0].blue, 'Garen');
  assert.equal(rows[0].red, 'Darius');
  assert.equal(rows[0].m.wr, 0.4);
  assert.deepEqual(plain(rows[2]), { role: 'Mid', blue: 'Ahri', m: null });
  assert.deepEqual(plain(rows[1]), { role: 'Jungle', m: null });
});
