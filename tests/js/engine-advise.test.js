// The whole advice of a redraw (`advise`) and the precomputed blind-pick tables, held against the
// separate public calls and against blind risk computed straight from `matchup`.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadShippedData } = require('./page.js');
const { engineWith, plain, draft } = require('./engine-fixture.js');
const { blindPart, checkRecords } = require('./engine-reference.js');

// A fresh engine on the shipped data, or null without it.
function shippedEngine() {
  const page = loadShippedData();
  if (!page.get('typeof STATS !== "undefined"')) return null;
  page.load('js/engine.js');
  page.run('Engine.init();');
  return page.get('Engine');
}
const shipped = shippedEngine();

const unknown = (id) => ({ id, role: null });
const known = (id, role) => ({ id, role });
const DRAFTS = [
  // Popular counters banned first, so the tables are built while they are taken.
  ['ten bans', { side: 'blue', blue: [], red: [], bans: ['Yone', 'Malphite', 'Zed', 'Vayne', 'Teemo', 'Lulu', 'Morgana', 'Jax', 'Darius', 'Ahri'] }],
  ['empty', { side: 'blue', blue: [], red: [], bans: [] }],
  ['empty, red, enemy cannot respond', { side: 'red', blue: [], red: [], enemyCanRespond: false }],
  ['2 v 3, enemy roles unknown', {
    side: 'blue', blue: [known('Ahri', 'Mid'), known('LeeSin', 'Jungle')],
    red: ['Darius', 'Viego', 'Syndra'].map(unknown), bans: ['Zed', 'Yone', 'Vayne', 'Lulu', 'Malphite', 'MasterYi'],
  }],
  ['4 v 5', {
    side: 'blue', blue: [known('Ahri', 'Mid'), known('LeeSin', 'Jungle'), known('Jinx', 'ADC'), known('Thresh', 'Support')],
    red: ['Darius', 'Viego', 'Syndra', 'Kaisa', 'Nautilus'].map(unknown), bans: ['Zed', 'Yone', 'Vayne', 'Lulu', 'Malphite', 'MasterYi'],
  }],
  ['red advised, known lanes, bot lane half known', {
    side: 'red', blue: [known('Garen', 'Top'), known('Thresh', 'Support')], red: [known('Orianna', 'Mid')], bans: ['Aatrox'],
  }],
  ['pool and mastery, pool only', {
    side: 'blue', blue: [known('Lux', 'Support')], red: [known('Yasuo', 'Mid')],
    pool: new Set(['Garen', 'Darius', 'Ornn', 'Jinx', 'Malphite']), mastery: { Garen: 250000, Ornn: 12000 },
  }, { poolOnly: true, limit: 20 }],
  ['blind risk skipped', { side: 'blue', blue: [], red: [known('Zed', 'Mid')] }, { noBlind: true }],
];

test('advise: the five role rankings and the bans, as the separate calls give them', { skip: !shipped && 'no shipped statistics' }, () => {
  const E = shipped;
  for (const [name, d, opts] of DRAFTS) {
    const picks = {};
    for (const role of E.ROLES) picks[role] = E.recommendWithOffMeta(d, role, opts);
    assert.deepEqual(plain(E.advise(d, opts)), plain({ picks, bans: E.recommendBans(d, opts) }), name);
  }
});

test('the shown lists, which skip off-meta candidates they could not show, equal the lists from every candidate', { skip: !shipped && 'no shipped statistics' }, () => {
  const E = shipped;
  for (const [name, d, opts] of DRAFTS) {
    for (const role of E.ROLES) {
      const every = E.withOffMeta(E.recommend(d, role, { ...opts, offMeta: true }));
      assert.deepEqual(plain(E.recommendWithOffMeta(d, role, opts)), plain(every), `${name}, ${role}`);
    }
  }
});

test('blind risk from the tables equals blind risk from matchup, for every candidate, ban and role', { skip: !shipped && 'no shipped statistics' }, () => {
  const E = shipped;
  for (const [name, d, opts = {}] of DRAFTS) {
    const faults = [];
    for (const role of E.ROLES) faults.push(...checkRecords(E, d, E.recommend(d, role, { ...opts, offMeta: true }), opts));
    const enemy = { ...d, side: d.side === 'blue' ? 'red' : 'blue', pool: null, mastery: null };
    faults.push(...checkRecords(E, enemy, E.recommendBans(d, { limit: 1000 }), { noBlind: true }));
    // Champions outside every ranking: taken ones, and roles they are not fit for.
    for (const id of ['Ahri', 'Zed', 'Yuumi', 'Nasus']) {
      for (const role of E.ROLES) faults.push(...checkRecords(E, d, [E.evaluate(d, id, role)]));
    }
    assert.deepEqual(faults, [], name);
  }
});

test('what the engine keeps between calls never shows: a warm engine answers every draft as a fresh one', { skip: !shipped && 'no shipped statistics' }, () => {
  const warm = shipped;
  for (const [, d, opts] of [...DRAFTS].reverse()) warm.advise(d, opts);
  for (const [name, d, opts] of DRAFTS) {
    const fresh = shippedEngine();
    const ask = (E) => plain({
      advise: E.advise(d, opts),
      evaluate: ['Ahri', 'Garen', 'Jinx', 'Nasus'].flatMap((id) => E.ROLES.map((role) => E.evaluate(d, id, role))),
    });
    assert.deepEqual(ask(warm), ask(fresh), name);
  }
});

test('blind risk: a champion added or replaced after init takes part in every later table', () => {
  const mid = (pr) => ({ Mid: [0.9, 0.5, pr, 9000] });
  const { E } = engineWith({
    champs: { Cand: { roles: mid(0.05) }, Even: { roles: mid(0.001) }, Other: { roles: mid(0.05) } },
    // Cand loses both lanes clearly; Late is not in the catalogue yet.
    matchups: { Mid: { Cand: { Even: [300, 1000], Late: [350, 1000] } } },
  });
  const d = draft();
  const blind = () => plain(E.evaluate(d, 'Cand', 'Mid').parts.filter((p) => p.group === 'blind'));
  assert.deepEqual(blind(), []); // Even is too rarely picked to count
  // Replaced with a common pick, Even now counts; a new champion joins the open counters.
  E.addChampion('Even', { key: 90, name: 'Even', tags: ['Mage'], roles: mid(0.05), ban: 0 }, E.champs.Even);
  E.addChampion('Late', { key: 91, name: 'Late', tags: ['Mage'], roles: mid(0.05), ban: 0 });
  const want = blindPart(E, d, E.evaluate(d, 'Cand', 'Mid'));
  assert.equal(want.detail, 'Open counters: Even, Late');
  assert.deepEqual(blind(), [want]);
});

test('advice read late, after other drafts were advised and read, is the advice read at once', { skip: !shipped && 'no shipped statistics' }, () => {
  const E = shippedEngine();
  // Lists and parts are made on first read, over the context of their call; work arrays are shared.
  const pending = DRAFTS.map(([, d, opts]) => E.advise(d, opts));
  const evaluated = DRAFTS.map(([, d]) => E.evaluate(d, 'Garen', 'Top'));
  for (let i = DRAFTS.length - 1; i >= 0; i--) {
    const [name, d, opts] = DRAFTS[i];
    assert.deepEqual(plain(pending[i]), plain(shipped.advise(d, opts)), name);
    assert.deepEqual(plain(evaluated[i]), plain(shipped.evaluate(d, 'Garen', 'Top')), name);
  }
});
