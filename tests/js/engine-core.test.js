// Engine catalogue, matchup primitives and draft context, on small fixtures.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { engineWith, plain, draft } = require('./engine-fixture.js');
const { WEB, loadShippedData } = require('./page.js');

const shipped = fs.existsSync(path.join(WEB, 'js/data/stats.js'));

const near = (got, want, eps = 0.001, msg) =>
  assert.ok(Math.abs(got - want) <= eps, `${msg ? msg + ': ' : ''}got ${got}, want ${want}`);

test('catalogue: viability by share, or by pick rate above the share floor', () => {
  const cases = [
    ['ShareAtLine', [0.06, 0.5, 0, 1000], true],
    ['PickRoute', [0.05, 0.5, 0.007, 1000], true],
    ['PickTooLow', [0.05, 0.5, 0.005, 1000], false],
    ['ShareTooLow', [0.029, 0.5, 0.02, 1000], false],
  ];
  const champs = { Main: { roles: { Mid: [0.9, 0.5, 0.05, 9000] } } };
  for (const [id, row] of cases) champs[id] = { roles: { Top: row, Mid: [0.9, 0.5, 0.05, 9000] } };
  const { E } = engineWith({ champs });
  for (const [id, , viable] of cases) assert.equal(E.champs[id].roles.Top.viable, viable, id);
  assert.deepEqual(plain(E.champs.PickRoute.roles.Top), { share: 0.05, wr: 0.5, pr: 0.007, games: 1000, viable: true });
});

test('catalogue: record joins profile and statistics; flags become a set; byKey maps keys', () => {
  const { E } = engineWith({
    champs: {
      Aatrox: { name: 'Aatrox', title: 'the Darkin Blade', ban: 0.05, flags: ' knockup  knockupUser aa ', roles: { Top: [0.9, 0.5, 0.05, 9000] } },
      Bare: { title: undefined, ban: undefined, flags: '', roles: { Top: [0.9, 0.5, 0.05, 9000] } },
    },
  });
  const a = E.champs.Aatrox;
  // Every record has the same fields, whatever its profile holds.
  const fields = ['id', 'cls', 'range', 'dmg', 'r', 'flags', 'spike', 'pros', 'cons', 'kitPros', 'kitCons', 'note',
    'key', 'name', 'title', 'ban', 'generated', 'flagSet', 'roles', 'vec'];
  assert.deepEqual(Object.keys(a), fields);
  assert.deepEqual(Object.keys(E.champs.Bare), fields);
  assert.deepEqual([...a.flagSet], ['knockup', 'knockupUser', 'aa']);
  assert.equal(a.generated, false);
  assert.equal(a.title, 'the Darkin Blade');
  assert.equal(E.champs.Bare.title, '');
  assert.equal(E.champs.Bare.ban, 0);
  assert.equal(E.champs.Bare.flagSet.size, 0);
  assert.equal(E.byKey[a.key], 'Aatrox');
  assert.deepEqual(Object.keys(E.champs), ['Aatrox', 'Bare']);
});

test('catalogue: fallback profile from class tags and Data Dragon info', () => {
  const { E } = engineWith({
    champs: {
      TankFighter: { profile: false, tags: ['Tank', 'Fighter'], info: { attack: 0, defense: 5, magic: 0 } },
      NoInfo: { profile: false, tags: ['Marksman'], info: undefined },
      TwoToOne: { profile: false, tags: ['Fighter'], info: { attack: 2, defense: 5, magic: 1 } },
    },
  });
  const t = E.champs.TankFighter;
  assert.equal(t.generated, true);
  // The main tag's row last (Tank over Fighter), durability from defense 5.
  assert.deepEqual(plain(t.r), { en: 4, pe: 2, cc: 4, po: 2, bu: 1, dp: 1, tk: 2, mo: 2, wc: 2, sp: 3, ea: 2, la: 2,
    su: 2, at: 2, dv: 3, pk: 2, tf: 2 });
  assert.equal(t.cls, 'Vanguard');
  assert.equal(t.range, 'melee');
  assert.equal(t.flagSet.size, 0);
  assert.deepEqual(plain(t.dmg), [0, 1, 0]);
  assert.equal(t.spike, 'Unknown: no curated profile yet');
  assert.deepEqual(plain(t.pros), ['New champion: ratings estimated from Riot\'s class tags']);
  assert.deepEqual(plain(t.cons), ['No curated matchup knowledge yet; treat suggestions with care']);
  assert.equal(t.kitPros, undefined);
  assert.deepEqual(plain(E.champs.NoInfo.dmg), [0.5, 0.5, 0]);
  assert.equal(E.champs.NoInfo.cls, 'Marksman');
  assert.equal(E.champs.NoInfo.r.tk, 0); // no defense rating: the tag's durability stands
  assert.deepEqual([...E.champs.NoInfo.flagSet], ['aa', 'needsPeel']);
  assert.deepEqual(plain(E.champs.TwoToOne.dmg), [0.67, 0.33, 0]);
  assert.equal(E.champs.TwoToOne.cls, 'Skirmisher');
});

test('catalogue: fallback class, range and durability follow the main tag and the defense rating', () => {
  // [tags, defense, class, range, tk, reads as an assassin in the kit terms]
  const cases = [
    [['Fighter', 'Assassin'], 6, 'Skirmisher', 'melee', 3, false], // a durable fighter, not an assassin
    [['Assassin', 'Fighter'], 2, 'Assassin', 'melee', 1, true],
    [['Fighter', 'Tank'], 6, 'Skirmisher', 'melee', 3, false],
    [['Tank', 'Mage'], 9, 'Vanguard', 'melee', 5, false], // tagged mage, melee tank
    [['Assassin', 'Mage'], 3, 'Assassin', 'melee', 1, true],
    [['Mage', 'Assassin'], 3, 'Battlemage', 'ranged', 1, false],
    [['Support', 'Mage'], 4, 'Enchanter', 'ranged', 1, false],
    [['Fighter', 'Marksman'], 5, 'Skirmisher', 'ranged', 2, false],
    [['Tank'], 0, 'Vanguard', 'melee', 5, false], // defense 0 is Data Dragon's unknown
    [[], 7, 'Skirmisher', 'melee', 4, false],
  ];
  const champs = { Foe: { r: { tk: 4, cc: 4 } } }; // sturdy CC: a kit term only against assassins
  cases.forEach(([tags, defense], i) => {
    champs['F' + i] = { profile: false, tags, info: { attack: 5, defense, magic: 5 }, roles: { Top: [0.9, 0.5, 0.05, 9000] } };
  });
  const { E } = engineWith({ champs });
  cases.forEach(([tags, , cls, range, tk, assassin], i) => {
    const c = E.champs['F' + i];
    assert.deepEqual([c.cls, c.range, c.r.tk], [cls, range, tk], tags.join('+'));
    assert.equal(E.matchup('Foe', 'F' + i, 'Top').kit.features.tankyCC === 1, assassin, `${tags.join('+')} as an assassin`);
  });
});

test('catalogue: champions without a viable role get guessed roles (support before mage)', () => {
  const cases = [
    [['Mage', 'Support'], ['Support']],
    [['Marksman', 'Support'], ['ADC']],
    [['Assassin'], ['Mid']],
    [['Tank', 'Support'], ['Support']],
    [['Tank'], ['Top', 'Jungle']],
    [['Fighter'], ['Top']],
    [[], ['Top']],
  ];
  const champs = {};
  cases.forEach(([tags], i) => { champs['G' + i] = { profile: false, tags, roles: { Mid: [0.02, 0.5, 0.001, 300] } }; });
  const { E } = engineWith({ champs });
  cases.forEach(([tags, roles], i) => {
    const c = E.champs['G' + i];
    assert.deepEqual(plain(E.viableRoles(c)), roles, tags.join('+'));
    for (const role of roles) {
      if (role === 'Mid') continue;
      assert.deepEqual(plain(c.roles[role]), { share: 0.5, wr: 0.5, pr: 0, games: 0, viable: true });
    }
  });
  // The non-viable Mid row stays beside the guessed role; mage + support reads as a ranged battlemage.
  assert.equal(E.champs.G0.roles.Mid.viable, false);
  assert.equal(E.champs.G0.cls, 'Battlemage');
  assert.equal(E.champs.G0.range, 'ranged');
});

test('catalogue: champion vector components', () => {
  const { E } = engineWith({
    champs: {
      Mid34: { r: { bu: 3, dp: 4 } },
      Zero: { r: { bu: 0, dp: 0 } },
      Max: { r: { bu: 5, dp: 5 } },
      Carry: { cls: 'Marksman', range: 'ranged', dmg: [0.8, 0.1, 0.1], flags: 'needsPeel',
        r: { bu: 2, dp: 5, tk: 1, mo: 1, po: 1, en: 4, pe: 1, at: 4 } },
      Poker: { range: 'ranged', r: { po: 4, bu: 4, dp: 2, mo: 5 }, flags: 'knockup knockupUser enchanter aa' },
    },
  });
  near(E.champs.Mid34.vec.dw, 0.762);
  near(E.champs.Zero.vec.dw, 0.15);
  near(E.champs.Max.vec.dw, 1);
  const v = E.champs.Carry.vec;
  assert.equal(Object.keys(v).length, 28);
  near(v.dw, 0.796);
  near(v.phys, 0.796 * 0.8);
  near(v.tru, 0.0796);
  assert.equal(v.front, 0);
  assert.equal(v.engage, 2);
  assert.equal(v.peel, 0);
  assert.equal(v.anti, 2);
  assert.equal(v.dmg, 1);
  near(v.aa, 0.796); // a marksman counts as an auto-attacker
  near(v.proj, 0.796); // ranged marksman: projectile carrier
  assert.deepEqual([v.hyper, v.squishy, v.ranged, v.knockup], [1, 1, 1, 0]);
  const p = E.champs.Poker.vec;
  near(p.proj, p.dw); // ranged poke 4 counts as projectiles without being a marksman
  near(p.aa, p.dw);
  assert.deepEqual([p.dash, p.knockup, p.knockupUser, p.enchanter, p.squishy], [2, 1, 1, 1, 0]);
});

test('catalogue: role averages weigh by pick rate and are computed from averaged ratings', () => {
  const { E } = engineWith({
    champs: {
      Light: { range: 'ranged', r: { tk: 1 }, roles: { Mid: [0.9, 0.5, 0.01, 5000] } },
      Heavy: { r: { tk: 5 }, roles: { Mid: [0.9, 0.5, 0.03, 5000] } },
      Guess: { profile: false, tags: ['Support'] }, // pr 0 weighs 0.001
    },
  });
  // average tk = (0.01 × 1 + 0.03 × 5) / 0.04 = 4: front 2, not the average front (0 + 3) × 3/4 = 2.25
  near(E.avgVec.Mid.front, 2, 1e-9);
  near(E.avgVec.Mid.ranged, 0.25, 1e-9);
  assert.deepEqual(plain(E.avgVec.Support), plain(E.champs.Guess.vec));
  // Nobody plays Jungle: its average is defined and all zero.
  assert.equal(Object.keys(E.avgVec.Jungle).length, 28);
  for (const role of E.ROLES) {
    for (const [k, x] of Object.entries(E.avgVec[role])) assert.ok(Number.isFinite(x), `${role}.${k}`);
  }
  assert.ok(Object.values(E.avgVec.Jungle).every((x) => x === 0));
});

test('catalogue: meta points shrink for small samples and niche picks, capped at ±4', () => {
  const cases = [
    ['Solid', [0.9, 0.52, 0.01, 3000], 1.0],
    ['Niche', [0.9, 0.52, 0.002, 3000], 0.25],
    ['Broken', [0.9, 0.55, 0.05, 1e6], 4],
    ['Awful', [0.9, 0.45, 0.05, 1e6], -4],
  ];
  const champs = {};
  for (const [id, row] of cases) champs[id] = { roles: { Top: row } };
  const { E } = engineWith({ champs });
  for (const [id, , want] of cases) {
    const meta = E.evaluate(draft(), id, 'Top').parts.find((p) => p.label.endsWith('win rate in Top'));
    near(meta.value, want, 1e-9, id);
  }
});

test('catalogue: tiers by rank with strict cut-offs', () => {
  const tiersOf = (n) => {
    const champs = {};
    for (let i = 0; i < n; i++) champs['C' + i] = { roles: { Top: [0.9, 0.5, 0.1 - i * 0.0005, 5000] } };
    const { E } = engineWith({ champs });
    return Array.from({ length: n }, (_, i) => E.tiers.Top['C' + i]);
  };
  assert.deepEqual(tiersOf(1), ['S']);
  assert.deepEqual(tiersOf(2), ['S', 'B']);
  assert.deepEqual(tiersOf(5), ['S', 'A', 'B', 'B', 'C']);
  assert.deepEqual(tiersOf(25)[2], 'A'); // q = 0.08 exactly is not S
  const hundred = tiersOf(100).join('');
  assert.equal(hundred, 'S'.repeat(8) + 'A'.repeat(20) + 'B'.repeat(34) + 'C'.repeat(24) + 'D'.repeat(14));
});

test('catalogue: a champion added after init has no tier and leaves averages alone; re-adding keeps its place', () => {
  const { E } = engineWith({ champs: { One: { roles: { Top: [0.9, 0.5, 0.05, 5000] } }, Two: {} } });
  const before = plain(E.avgVec.Top);
  const added = E.addChampion('Newbie', { key: 999, name: 'Newbie', tags: ['Tank'], roles: {}, ban: 0 });
  assert.equal(added, E.champs.Newbie);
  assert.equal(E.byKey[999], 'Newbie');
  assert.equal(E.champs.Newbie.generated, true);
  assert.deepEqual(plain(E.viableRoles(added)), ['Top', 'Jungle']);
  for (const role of E.ROLES) assert.equal(E.tiers[role].Newbie, undefined);
  assert.deepEqual(plain(E.avgVec.Top), before);
  E.addChampion('One', { key: 1, name: 'One Again', roles: { Mid: [0.9, 0.5, 0.05, 5000] } });
  assert.deepEqual(Object.keys(E.champs), ['One', 'Two', 'Newbie']);
  assert.equal(E.champs.One.name, 'One Again');
  // The added champion takes part in later scoring.
  assert.ok(E.recommend(draft(), 'Jungle').some((r) => r.id === 'Newbie'));

  // Averages and tiers are built on first read, yet stand for the catalogue of init even when
  // nothing read them before a champion was added.
  const champs = { One: { roles: { Top: [0.9, 0.5, 0.05, 5000] } }, Two: { roles: { Top: [0.9, 0.52, 0.01, 5000] } } };
  const tables = (x) => plain({ avgVec: x.avgVec, tiers: x.tiers });
  const untouched = engineWith({ champs }).E;
  const grown = engineWith({ champs }).E;
  grown.addChampion('Newbie', { key: 999, name: 'Newbie', roles: { Top: [1, 0.6, 0.2, 90000] }, ban: 0 });
  assert.deepEqual(tables(grown), tables(untouched));
});

test('matchup: lane data shrunk toward the kit estimate, measured against the champion\'s own base', () => {
  const mid = (wr = 0.5, pr = 0.05, games = 10000) => ({ Mid: [0.9, wr, pr, games] });
  const { E } = engineWith({
    champs: {
      Ahri: { roles: mid() },
      Lux: { flags: 'lockdown', roles: mid() }, // +0.15 kit edge over mobile Yasuo
      Mel: { roles: mid(0.52, 0.01, 3000) }, // meta points +1
      Yasuo: { r: { mo: 4 }, roles: mid() },
      Zed: { roles: mid() },
      Zoe: { roles: mid() },
      Zyra: { roles: mid() },
    },
    matchups: { Mid: { Ahri: { Zed: [550, 1000], Zoe: [450, 1000], Zyra: [60, 100] }, Lux: { Yasuo: [550, 1000] }, Mel: { Zed: [550, 1000] } } },
  });
  // 550 of 1000: 25 × logit(552 / 1004) = 4.997 points, weighed 1000 : 600 against the kit estimate.
  const cases = [
    ['Ahri', 'Zed', 3.123, 0.55, 0.375],
    ['Lux', 'Yasuo', 3.179, 0.55, 0.375],
    ['Mel', 'Zed', 2.498, 0.55, 0.375],
    ['Ahri', 'Zoe', -3.123, 0.45, 0.375],
    ['Ahri', 'Zyra', 1.391, 0.6, 0.8571],
    ['Zed', 'Ahri', -3.123, 0.45, 0.375], // read from the other side: games minus the stored wins
  ];
  for (const [a, b, data, wr, kw] of cases) {
    const m = E.matchup(a, b, 'Mid');
    near(m.data, data, 0.001, `${a}-${b}`);
    near(m.wr, wr, 1e-9);
    near(m.kitWeight, kw, 0.0001);
    near(m.total, m.data, 1e-12);
  }
  assert.deepEqual(Object.keys(E.matchup('Ahri', 'Zed', 'Mid')), ['data', 'games', 'wr', 'famous', 'why', 'kit', 'kitWeight', 'total']);
  // Without a lane record (no pair, or no table for the role) the kit estimate stands alone.
  assert.deepEqual(plain(E.matchup('Lux', 'Yasuo', 'Top')),
    { data: 0.15, games: 0, wr: null, famous: 0, why: '', kit: { e: 0.15, why: ['lockdown vs Yasuo\'s mobility'], features: { lockdown: 1 } }, kitWeight: 1, total: 0.15 });
  assert.equal(E.matchup('Zed', 'Zoe', 'Mid').games, 0);
});

test('shipped data: every lane pair of the statistics reads back from both sides', { skip: !shipped && 'no shipped statistics yet' }, () => {
  const page = loadShippedData();
  page.load('js/engine.js');
  const E = page.get('Engine');
  E.init();
  const lanes = page.get('STATS').matchups;
  let pairs = 0;
  for (const role of E.ROLES) {
    for (const [a, row] of Object.entries(lanes[role])) {
      for (let j = 0; j < row.length; j += 3) {
        const [b, wins, games] = row.slice(j, j + 3);
        const ab = E.matchup(a, b, role);
        const ba = E.matchup(b, a, role);
        assert.deepEqual([ab.games, ab.wr, ba.games, ba.wr], [games, wins / games, games, (games - wins) / games], `${role} ${a} ${b}`);
        pairs++;
      }
    }
  }
  assert.ok(pairs > 5000, `${pairs} pairs`);
  // A pair the statistics lack (under 40 games) has no lane record: the kit estimate alone.
  const none = E.matchup('Ahri', 'Yuumi', 'Mid');
  assert.deepEqual([none.games, none.wr, none.data], [0, null, none.kit.e]);
});

test('matchup: pairs are stored under the id that sorts first by character code', () => {
  const { E } = engineWith({
    champs: { Kaisa: { roles: { ADC: [0.9, 0.5, 0.05, 9000] } }, KSante: { roles: { ADC: [0.9, 0.5, 0.05, 9000] } } },
    matchups: { ADC: { KSante: { Kaisa: [300, 1000] } } },
  });
  assert.equal(E.matchup('Kaisa', 'KSante', 'ADC').wr, 0.7);
  assert.equal(E.matchup('KSante', 'Kaisa', 'ADC').wr, 0.3);
  assert.equal(E.matchup('Kaisa', 'KSante', 'ADC').games, 1000);
});

test('kit estimate: terms, labels with display names, zero-size terms silent, mirrored pairs', () => {
  const { E } = engineWith({
    champs: {
      Warden: { r: { tk: 4, cc: 4, at: 4, ea: 3 }, flags: 'lockdown' },
      Khazix: { name: 'Kha\'Zix', cls: 'Assassin', r: { mo: 4, tk: 4, ea: 2 } },
      Rammus: { flags: 'antiAD2 antiAA' },
      Poppy: { flags: 'antiAD antiDash2' },
      Galio: { flags: 'antiAP2', dmg: [0, 1, 0] },
      Lux: { range: 'ranged', dmg: [0, 1, 0] },
      Zed: { name: 'Zed', r: { bu: 5, tk: 1, ea: 4 } },
      Vayne: { range: 'ranged', r: { at: 5, mo: 4 }, dmg: [0.7, 0, 0.3] },
      Ornn: { r: { tk: 5 }, flags: 'antiDash' },
    },
  });
  const kit = (a, b) => plain(E.matchup(a, b, 'Top').kit);
  // Sizes: tanky CC 0.4, lockdown 0.15, armor 0.9 per anti level; range, anti-tank, MR and early 0.
  const cases = [
    ['Warden', 'Khazix', { e: 0.55, why: ['tanky CC vs Kha\'Zix\'s burst', 'lockdown vs Kha\'Zix\'s mobility'] },
      { tankyCC: 1, lockdown: 1, antiTank: 1, early: 1 }],
    ['Rammus', 'Zed', { e: 0.9, why: ['armor kit vs AD Zed'] }, { armor: 1, early: -2 }],
    ['Zed', 'Rammus', { e: -0.9, why: ['Rammus\'s armor kit vs your AD'] }, { armor: -1, early: 2 }],
    ['Poppy', 'Zed', { e: 0.54, why: ['armor kit vs AD Zed'] }, { armor: 0.6, early: -2 }],
    ['Galio', 'Lux', { e: 0, why: [] }, { range: -1, mr: 1 }],
    ['Zed', 'Warden', { e: -0.4, why: ['Warden\'s tanky CC vs your burst'] }, { tankyCC: -1, early: 1 }],
    ['Vayne', 'Ornn', { e: -0.15, why: ['Ornn locks down your mobility'] }, { lockdown: -1, range: 1, antiTank: 1 }],
    ['Ornn', 'Vayne', { e: 0.15, why: ['lockdown vs Vayne\'s mobility'] }, { lockdown: 1, range: -1, antiTank: -1 }],
  ];
  for (const [a, b, want, features] of cases) {
    const got = kit(a, b);
    near(got.e, want.e, 1e-9, `${a}-${b}`);
    assert.deepEqual(got.why, want.why, `${a}-${b}`);
    assert.deepEqual(got.features, features, `${a}-${b} features`);
  }
  const ids = Object.keys(E.champs);
  for (const a of ids) for (const b of ids) near(kit(a, b).e, -kit(b, a).e, 1e-12, `${a}/${b} mirrored`);
});

test('famous edges: either direction, the row in a\'s favour wins, unknown champions skipped', () => {
  const top = { roles: { Top: [0.9, 0.5, 0.05, 9000] } };
  const { E } = engineWith({
    champs: { Jax: top, MasterYi: top, Malzahar: top, Zed: top },
    counters: [
      ['Ghost', 'Zed', 3, 'not in the catalogue'],
      ['Malzahar', 'Zed', 2, 'Suppression'],
      ['Jax', 'MasterYi', 3, 'Counter Strike'],
      ['MasterYi', 'Jax', 1, 'Outscales'],
    ],
  });
  const m = E.matchup('Malzahar', 'Zed', 'Top');
  assert.deepEqual([m.famous, m.why], [2, 'Suppression']);
  near(m.total, m.data + 0.7, 1e-12); // 0.35 points per level without lane data
  const back = E.matchup('Zed', 'Malzahar', 'Top');
  assert.deepEqual([back.famous, back.why], [-2, 'Suppression']);
  near(back.total, back.data - 0.7, 1e-12);
  assert.equal(E.matchup('Jax', 'MasterYi', 'Top').famous, 3);
  assert.equal(E.matchup('MasterYi', 'Jax', 'Top').famous, 1);
  assert.deepEqual([E.matchup('Jax', 'Zed', 'Top').famous, E.matchup('Jax', 'Zed', 'Top').why], [0, '']);
});

test('famous edges: a prior that lane games override, only between champions of one main lane', () => {
  const role = (main, ...more) => ({ roles: Object.fromEntries([[main, [0.7, 0.5, 0.05, 9000]], ...more.map((r) => [r, [0.3, 0.5, 0.02, 4000]])]) });
  const { E } = engineWith({
    champs: {
      Malzahar: role('Mid'), Zed: role('Mid'), Talon: role('Mid'), Katarina: role('Mid'),
      Malphite: role('Top', 'Jungle'), MasterYi: role('Jungle', 'Top'),
      Sivir: role('ADC'), Blitzcrank: role('Support'),
    },
    matchups: { Mid: { Malzahar: { Talon: [300, 600], Zed: [900, 1800] } }, Jungle: { Malphite: { MasterYi: [300, 600] } } },
    counters: [
      ['Malzahar', 'Katarina', 2, 'Nether Grasp'], ['Malzahar', 'Talon', 2, 'Nether Grasp'], ['Malzahar', 'Zed', 2, 'Nether Grasp'],
      ['Malphite', 'MasterYi', 2, 'Ground Slam'], ['Sivir', 'Blitzcrank', 2, 'Spell Shield'],
    ],
  });
  // The famous share weighs as the kit estimate does: 600 / (games + 600).
  for (const [b, games, weight] of [['Katarina', 0, 1], ['Talon', 600, 0.5], ['Zed', 1800, 0.25]]) {
    const m = E.matchup('Malzahar', b, 'Mid');
    assert.equal(m.games, games, b);
    near(m.kitWeight, weight, 1e-12, b);
    near(m.total - m.data, weight * 0.7, 1e-12, b);
    near(E.matchup(b, 'Malzahar', 'Mid').total - E.matchup(b, 'Malzahar', 'Mid').data, -weight * 0.7, 1e-12, b);
  }
  // Top laner against jungler: not a lane result in either role, even where both are viable.
  for (const r of ['Top', 'Jungle']) {
    const m = E.matchup('Malphite', 'MasterYi', r);
    assert.deepEqual([m.famous, m.why, m.total], [0, '', m.data], r);
  }
  // Marksman and support share the bot lane.
  assert.equal(E.matchup('Sivir', 'Blitzcrank', 'ADC').famous, 2);
});

test('viable roles are sorted by share, ties in role order', () => {
  const { E } = engineWith({
    champs: {
      MidFirst: { roles: { Top: [0.3, 0.5, 0.01, 3000], Mid: [0.6, 0.5, 0.02, 6000] } },
      Even: { roles: { Mid: [0.4, 0.5, 0.01, 3000], Top: [0.4, 0.5, 0.01, 3000] } },
      Rare: { roles: { Top: [0.97, 0.5, 0.1, 3000], ADC: [0.02, 0.5, 0.001, 90] } },
    },
  });
  assert.deepEqual(plain(E.viableRoles(E.champs.MidFirst)), ['Mid', 'Top']);
  assert.deepEqual(plain(E.viableRoles(E.champs.Even)), ['Top', 'Mid']);
  assert.deepEqual(plain(E.viableRoles(E.champs.Rare)), ['Top']);
});

test('off-meta candidates: acceptable per role, proven at 1500 games, never in the jungle', () => {
  const jg = [0.9, 0.5, 0.05, 9000];
  const { E } = engineWith({
    champs: {
      Melee1500: { roles: { Top: jg, ADC: [0.02, 0.5, 0.001, 1500], Jungle: [0.02, 0.5, 0.001, 5000] } },
      Melee1499: { r: { bu: 1, dp: 1 }, roles: { Jungle: jg, ADC: [0.02, 0.5, 0.001, 1499] } },
      Gunner: { range: 'ranged', r: { dp: 5 }, roles: { Jungle: jg } },
      Healer: { flags: 'enchanter', r: { pe: 4, bu: 5 }, roles: { Jungle: jg } },
      Wall: { r: { tk: 4, bu: 0, dp: 0 }, roles: { Jungle: jg } },
      Weak: { r: { bu: 1, dp: 1 }, roles: { Jungle: jg } },
      Catcher: { r: { cc: 3, bu: 1, dp: 1 }, roles: { Jungle: jg } },
    },
  });
  const cases = [
    ['Jungle', []],
    ['ADC', ['Gunner', 'Melee1500']],
    ['Support', ['Catcher', 'Healer']],
    ['Top', ['Gunner', 'Wall']],
    ['Mid', ['Gunner', 'Melee1500', 'Wall']],
  ];
  for (const [role, want] of cases) {
    const list = E.recommend(draft(), role, { offMeta: true });
    assert.deepEqual(plain(list.filter((r) => r.offMeta).map((r) => r.id).sort()), want, role);
    assert.deepEqual(plain(E.recommend(draft(), role).filter((r) => r.offMeta)), [], `${role} without offMeta`);
  }
});

test('assignRoles: known roles kept, the most likely free roles for the rest, first best on ties', () => {
  const { E } = engineWith({
    champs: {
      K1: { roles: { Jungle: [0.9, 0.5, 0.05, 9000] } },
      K2: { roles: { ADC: [0.9, 0.5, 0.05, 9000] } },
      K3: { roles: { Support: [0.9, 0.5, 0.05, 9000] } },
      A: { roles: { Top: [0.9, 0.5, 0.05, 9000], Mid: [0.1, 0.5, 0.01, 1000] } },
      B: { roles: { Top: [0.6, 0.5, 0.05, 9000], Mid: [0.4, 0.5, 0.01, 1000] } },
      Twin1: { roles: { Top: [0.5, 0.5, 0.05, 9000], Mid: [0.5, 0.5, 0.05, 9000] } },
      Twin2: { roles: { Top: [0.5, 0.5, 0.05, 9000], Mid: [0.5, 0.5, 0.05, 9000] } },
      JungleOnly: { roles: { Jungle: [0.99, 0.5, 0.05, 9000] } },
    },
  });
  const known = [{ id: 'K1', role: 'Jungle' }, { id: 'K2', role: 'ADC' }, { id: 'K3', role: 'Support' }];
  const roles = (slots) => E.assignRoles(slots).map((m) => `${m.id}:${m.role}${m.inferred ? '?' : ''}`).join(' ');
  assert.equal(roles([known[0], { id: 'B', role: null }, known[1], { id: 'A' }, known[2]]),
    'K1:Jungle K2:ADC K3:Support B:Mid? A:Top?');
  assert.equal(roles([...known, { id: 'Twin2', role: null }, { id: 'Twin1', role: null }]),
    'K1:Jungle K2:ADC K3:Support Twin2:Top? Twin1:Mid?');
  // No statistics in any free role still gives a role; a given role is kept however unlikely.
  assert.equal(roles([{ id: 'JungleOnly', role: null }, { id: 'A', role: 'Jungle' }]), 'A:Jungle JungleOnly:Top?');
  // Empty slots and champions outside the catalogue are left out; two known in one role both stay.
  assert.equal(roles([null, { id: null, role: 'Top' }, { id: '', role: null }, { id: 'Nobody', role: 'Mid' },
    { id: 'A', role: 'Top' }, { id: 'B', role: 'Top' }]), 'A:Top B:Top');
  // A team has five members at most, the known first (malformed drafts: more than five slots).
  assert.equal(roles([{ id: 'A', role: 'Top' }, { id: 'K1', role: null }, { id: 'B', role: 'Top' }, known[1], known[2],
    { id: 'JungleOnly', role: 'Mid' }, { id: 'Twin1', role: 'Top' }]), 'A:Top B:Top K2:ADC K3:Support JungleOnly:Mid');
  assert.equal(roles([{ id: 'A', role: 'Top' }, { id: 'B', role: 'Top' }, known[0], known[1],
    { id: 'Twin1', role: null }, { id: 'Twin2', role: null }]), 'A:Top B:Top K1:Jungle K2:ADC Twin1:Mid?');
  assert.deepEqual(plain(E.assignRoles([])), []);
  // A role name the engine does not know is inferred instead.
  assert.equal(roles([{ id: 'A', role: 'bottom' }]), 'A:Top?');
  assert.deepEqual(Object.keys(E.assignRoles([{ id: 'A', role: 'Top' }])[0]), ['id', 'role', 'inferred']);
});

test('context: taken champions, lane opponents and whether the lane is known', () => {
  const champs = {};
  for (const [id, role] of [['BlueTop', 'Top'], ['RedTop', 'Top'], ['RedJg', 'Jungle'], ['RedAdc', 'ADC'],
    ['RedSup', 'Support'], ['Banned', 'Top'], ['Free', 'Top'], ['MySup', 'Support'], ['MyAdc', 'ADC'], ['MyJg', 'Jungle']]) {
    champs[id] = { roles: { [role]: [0.9, 0.5, 0.05, 9000] } };
  }
  // Kit edges, so lane parts show up without lane data: lockdown on a mobile marksman, armor on AD.
  champs.RedAdc.r = { mo: 4 };
  champs.MySup.flags = 'lockdown';
  champs.MyAdc.flags = 'antiAD2';
  champs.MyJg.flags = 'antiAD2';
  champs.SupBully = { flags: 'antiAD2', roles: { Support: [0.9, 0.5, 0.05, 9000] } }; // an open counter
  const { E } = engineWith({ champs });
  const d = draft({ blue: [['BlueTop', 'Top'], ['Outsider', 'Mid']], red: [['RedTop', 'Top'], ['RedAdc', 'ADC'], ['RedJg', 'Jungle']], bans: ['Banned'] });
  assert.deepEqual(plain(E.recommend(d, 'Top').map((r) => r.id)), ['Free']);

  const sup = E.evaluate(d, 'MySup', 'Support');
  const lane = sup.parts.filter((p) => p.group === 'lane');
  assert.equal(sup.laneKnown, false);
  assert.deepEqual(plain(lane.map((p) => [p.label, p.value, p.detail])),
    [['Kit matchup vs RedAdc', 0.075, 'No lane data: estimated from kits (lockdown vs RedAdc\'s mobility) (bot-lane 2v2, half weight)']]);
  assert.ok(sup.parts.some((p) => p.group === 'blind'), 'blind risk assessed while the lane is unknown');

  const adc = E.evaluate(d, 'MyAdc', 'ADC');
  assert.equal(adc.laneKnown, true);
  assert.deepEqual(plain(adc.parts.filter((p) => p.group === 'lane').map((p) => [p.label, p.value])), [['Kit matchup vs RedAdc', 0.9]]);
  near(adc.laneEdge, 0.9 - 0.5 * 0.9, 1e-12);

  const jg = E.evaluate(d, 'MyJg', 'Jungle');
  assert.equal(jg.laneKnown, false);
  const jgLane = jg.parts.filter((p) => p.group === 'lane');
  assert.deepEqual(plain(jgLane.map((p) => [p.label, p.detail])), [['Kit matchup vs RedJg', 'No lane data: estimated from kits (armor kit vs AD RedJg)']]);
  near(jgLane[0].value, 0.7 * 0.9, 1e-12);
});

test('the engine never changes the draft it is given', () => {
  const top = { roles: { Top: [0.9, 0.5, 0.05, 9000] } };
  const { E } = engineWith({ champs: { A: top, B: top, C: { roles: { Mid: [0.9, 0.5, 0.05, 9000] } }, D: top } });
  const freeze = (o) => { Object.freeze(o); for (const v of Object.values(o)) if (v && typeof v === 'object') freeze(v); return o; };
  const d = freeze(draft({ blue: [['A', 'Top'], ['C', null]], red: [['B', null]], bans: ['D'], pool: ['A'], mastery: { A: 50000 }, enemyCanRespond: true }));
  const before = JSON.stringify(d);
  E.recommend(d, 'Top', { offMeta: true });
  E.recommendWithOffMeta(d, 'Mid');
  E.evaluate(d, 'A', 'Top');
  E.recommendBans(d, { limit: 20 });
  E.teamReport(d, 'red');
  E.laneMatchups(d);
  E.assignRoles(d.blue);
  assert.equal(JSON.stringify(d), before);
});


test('shipped data: every champion has a finite vector, every role a finite average', { skip: !shipped && 'no shipped statistics yet' }, () => {
  const page = loadShippedData();
  page.load('js/engine.js');
  const E = page.get('Engine');
  E.init();
  const ids = Object.keys(E.champs);
  assert.ok(ids.length > 100, `${ids.length} champions`);
  for (const id of ids) {
    const c = E.champs[id];
    for (const [k, x] of Object.entries(c.vec)) assert.ok(Number.isFinite(x), `${id}.vec.${k}`);
    assert.equal(E.byKey[c.key], id);
  }
  for (const role of E.ROLES) {
    for (const [k, x] of Object.entries(E.avgVec[role])) assert.ok(Number.isFinite(x), `${role}.${k}`);
    assert.ok(Object.keys(E.tiers[role]).length > 10, role);
    const { main } = E.recommendWithOffMeta({ side: 'blue', blue: [], red: [] }, role);
    assert.ok(main.length > 10 && main.every((r) => Number.isFinite(r.score)), role);
  }
});
