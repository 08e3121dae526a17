// Property tests over random inputs: the session conversion and the engine's public calls, with
// the shipped data. A seeded generator makes each run the same; set QORV_PROPERTY_SEED to explore
// other inputs and QORV_PROPERTY_RUNS to try more of them. A failure names the seed and the case.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadShippedData } = require('./page.js');
const { checkRecords } = require('./engine-reference.js');

const SEED = Number(process.env.QORV_PROPERTY_SEED || 20261008);
const RUNS = Number(process.env.QORV_PROPERTY_RUNS || 1);

// mulberry32: small, fast, good enough to spread cases.
function rng(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const r = {
    next,
    int: (n) => Math.floor(next() * n),
    chance: (p) => next() < p,
    pick: (list) => list[Math.floor(next() * list.length)],
    times: (n, f) => Array.from({ length: n }, (_, i) => f(i)),
  };
  return r;
}

const page = loadShippedData({ fetch: async () => { throw new TypeError('offline'); } });
page.load('js/engine.js');
page.load('js/live.js');
page.run('Engine.init();');
const Engine = page.get('Engine');
const Live = page.get('Live');

const IDS = Object.keys(Engine.champs);
const KEYS = Object.keys(Engine.byKey).map(Number);
const inCatalogue = (id) => typeof id === 'string' && Object.prototype.hasOwnProperty.call(Engine.champs, id);

// Every number anywhere inside `value` is finite.
function assertFinite(value, where) {
  const seen = new Set();
  (function walk(v, path) {
    if (typeof v === 'number') assert.ok(Number.isFinite(v), `${where}: ${path} is ${v}`);
    if (v === null || typeof v !== 'object' || seen.has(v)) return;
    seen.add(v);
    // A record that makes some fields on first read (a scored candidate's parts) lists them in toJSON.
    for (const [k, x] of Object.entries(typeof v.toJSON === 'function' ? v.toJSON() : v)) walk(x, `${path}.${k}`);
  })(value, 'result');
}

// ---------------------------------------------------------------- sessions

const ODD_NUMBERS = [0, -1, -103, 1.5, 103.0000001, 2 ** 53, -0, 1e308, Number.MAX_SAFE_INTEGER + 2];
const ODD_VALUES = [null, true, false, '', '103', 'Ahri', [], {}, [null], { id: 1 }];
const POSITIONS = ['top', 'jungle', 'middle', 'bottom', 'utility', '', 'TOP', 'mid', 'constructor', '__proto__'];
const UNKNOWN_KEYS = ['__proto__', 'constructor', 'toString', 'hasOwnProperty', 'extra', 'cellId'];

function oddValue(r) {
  return r.chance(0.5) ? r.pick(ODD_NUMBERS) : r.pick(ODD_VALUES);
}

// A champion number as the client might send it: mostly real keys, sometimes anything.
function champNumber(r) {
  return r.chance(0.7) ? r.pick(KEYS) : r.chance(0.5) ? r.pick(ODD_NUMBERS) : oddValue(r);
}

// A value of the right type most of the time, else a wrong one or nothing at all.
function maybe(r, make, p = 0.85) {
  if (r.chance(p)) return make();
  return r.chance(0.3) ? undefined : oddValue(r);
}

function withUnknownKeys(r, obj) {
  if (r.chance(0.2)) obj[r.pick(UNKNOWN_KEYS)] = oddValue(r);
  return obj;
}

function member(r, cell, team) {
  return withUnknownKeys(r, {
    cellId: maybe(r, () => cell),
    team: maybe(r, () => team),
    championId: maybe(r, () => champNumber(r)),
    championPickIntent: maybe(r, () => champNumber(r)),
    assignedPosition: maybe(r, () => r.pick(POSITIONS)),
  });
}

function action(r, id) {
  return withUnknownKeys(r, {
    id,
    actorCellId: maybe(r, () => r.int(12) - 1),
    championId: maybe(r, () => champNumber(r)),
    completed: maybe(r, () => r.chance(0.5)),
    isAllyAction: maybe(r, () => r.chance(0.5)),
    isInProgress: maybe(r, () => r.chance(0.3)),
    type: maybe(r, () => r.pick(['pick', 'ban', 'ten_bans_reveal', ''])),
  });
}

// A list of `n` made items, at times a huge one or one with a stray non-record in it.
function list(r, n, make, canBeHuge = true) {
  const count = canBeHuge && r.chance(0.03) ? 2000 + r.int(3000) : n;
  const out = r.times(count, make);
  if (r.chance(0.1)) out.splice(r.int(out.length + 1), 0, oddValue(r));
  return out;
}

function session(r) {
  const team = r.pick([1, 2, 0, 3, '2', null]);
  const s = withUnknownKeys(r, {
    localPlayerCellId: maybe(r, () => r.int(10)),
    myTeam: maybe(r, () => list(r, 5, (i) => member(r, i, team)), 0.9),
    theirTeam: maybe(r, () => list(r, 5, (i) => member(r, i + 5, team === 2 ? 1 : 2))),
    actions: maybe(r, () => list(r, r.int(8), () => list(r, r.int(4), (i) => action(r, i), false))),
    bans: maybe(r, () => ({
      myTeamBans: maybe(r, () => r.times(r.int(6), () => champNumber(r))),
      theirTeamBans: maybe(r, () => r.times(r.int(6), () => champNumber(r))),
    })),
    timer: maybe(r, () => ({
      phase: maybe(r, () => r.pick(['BAN_PICK', 'FINALIZATION', 'PLANNING', ''])),
      adjustedTimeLeftInPhase: maybe(r, () => r.pick([30000, 0, -5, 1e300, 12.5])),
      isInfinite: maybe(r, () => r.chance(0.1)),
    })),
  });
  // Sessions arrive as JSON text: what the page sees is what JSON.parse makes of it.
  return r.chance(0.05) ? oddValue(r) : JSON.parse(JSON.stringify(s));
}

test('Live.toDraft: any session-shaped value gives no draft or a draft of catalogue champions', () => {
  let drafts = 0;
  for (let run = 0; run < RUNS; run++) {
    const seed = SEED + run;
    const r = rng(seed);
    for (let i = 0; i < 600; i++) {
      const s = session(r);
      let d;
      try {
        d = Live.toDraft(s);
      } catch (err) {
        assert.fail(`seed ${seed} case ${i} threw ${err.stack}\nsession: ${JSON.stringify(s).slice(0, 2000)}`);
      }
      if (d === null) continue;
      drafts++;
      const where = `seed ${seed} case ${i}`;
      assert.ok(['blue', 'red'].includes(d.side) && d.enemy !== d.side, where);
      const ids = [
        ...d.mine.flatMap((m) => [m.id, m.hover]),
        ...d.theirs.map((m) => m.id),
        ...d.bans.blue, ...d.bans.red, d.localHover,
      ].filter((id) => id !== null);
      for (const id of ids) assert.ok(inCatalogue(id), `${where}: ${JSON.stringify(id)} is not a catalogue id`);
      assert.ok(Number.isFinite(d.timeLeft) && d.timeLeft >= 0, `${where}: timeLeft ${d.timeLeft}`);
    }
  }
  assert.ok(drafts > 100, `only ${drafts} sessions gave a draft: the generator is too wild to test much`);
});

// ---------------------------------------------------------------- drafts

const ROLES = Engine.ROLES;
const ODD_IDS = ['Nobody', '', 'ahri', 'toString', 'constructor', '__proto__', 'hasOwnProperty', 103, null, undefined];
const ODD_ROLES = ['Bot', 'top', '', null, undefined, 3, 'constructor'];

const someId = (r) => (r.chance(0.85) ? r.pick(IDS) : r.pick(ODD_IDS));

function slot(r) {
  if (r.chance(0.04)) return r.pick([null, undefined, {}, 'Ahri']);
  const s = { id: someId(r) };
  if (r.chance(0.9)) s.role = r.chance(0.75) ? r.pick(ROLES) : r.pick(ODD_ROLES);
  return s;
}

function draftRecord(r) {
  const d = {};
  if (r.chance(0.95)) d.side = r.chance(0.5) ? 'blue' : 'red';
  for (const side of ['blue', 'red']) if (r.chance(0.95)) d[side] = r.times(r.int(r.chance(0.1) ? 9 : 6), () => slot(r));
  if (r.chance(0.7)) d.bans = r.times(r.int(11), () => someId(r));
  if (r.chance(0.3)) {
    const pool = r.times(r.int(8), () => someId(r));
    d.pool = r.chance(0.5) ? new Set(pool) : pool;
  }
  if (r.chance(0.3)) {
    d.mastery = {};
    for (let i = r.int(10); i > 0; i--) d.mastery[someId(r)] = r.pick([0, 1, 12000, 2.5e6, -40, '90000', NaN, null, 1e300]);
  }
  return d;
}

function taken(d) {
  const out = new Set((d.bans || []).filter(Boolean));
  for (const side of ['blue', 'red']) for (const s of d[side] || []) if (s && s.id) out.add(s.id);
  return out;
}

test('Engine public calls: random drafts never throw and give finite scores of free catalogue champions and win chances', () => {
  for (let run = 0; run < RUNS; run++) {
    const seed = SEED + run;
    const r = rng(seed);
    for (let i = 0; i < 40; i++) {
      const d = draftRecord(r);
      const where = `seed ${seed} draft ${i}: ${JSON.stringify(d, (k, v) => (v instanceof Set ? [...v] : v))}`;
      const role = r.pick(ROLES);
      const side = r.pick(['blue', 'red']);
      const used = taken(d);
      try {
        const { main, ideas } = Engine.recommendWithOffMeta(d, role);
        assertFinite({ main, ideas }, where);
        for (const rec of [...main, ...ideas]) {
          assert.ok(inCatalogue(rec.id) && !used.has(rec.id), `${where}: recommended ${rec.id}`);
          assert.ok(rec.score >= 0 && rec.score <= 100, `${where}: score ${rec.score}`);
        }

        const bans = Engine.recommendBans(d);
        assertFinite(bans, where);
        for (const b of bans) assert.ok(inCatalogue(b.id) && !used.has(b.id), `${where}: ban ${b.id}`);

        const e = Engine.evaluate(d, r.pick(IDS), r.pick(ROLES));
        assertFinite(e, where);
        assert.ok(e.score >= 0 && e.score <= 100, where);

        const report = Engine.teamReport(d, side);
        assertFinite(report, where);
        assert.ok(report.count <= 5, where);
        for (const m of report.members) assert.ok(inCatalogue(m.id), where);

        const lanes = Engine.laneMatchups(d);
        assertFinite(lanes, where);
        assert.deepEqual(JSON.stringify(lanes.map((row) => row.role)), JSON.stringify(ROLES), where);

        const win = Engine.winEstimate(d);
        assertFinite(win, where);
        assert.ok(win.blue > 0 && win.blue < 1 && win.red === 1 - win.blue, `${where}: ${win.blue} / ${win.red}`);
        assert.ok(win.known >= 0 && win.known <= 10, `${where}: ${win.known} known`);
      } catch (err) {
        if (err instanceof assert.AssertionError) throw err;
        assert.fail(`${where}\nthrew ${err.stack}`);
      }
    }
  }
});

test('Engine fast paths: on random drafts, advise equals the separate calls, shown lists equal the lists from every candidate, blind risk equals matchup\'s, and results do not depend on earlier calls', () => {
  const other = loadShippedData();
  other.load('js/engine.js');
  other.run('Engine.init();');
  const Other = other.get('Engine');
  const plain = (x) => JSON.stringify(x, (k, v) => (v instanceof Set ? [...v] : v));
  for (let run = 0; run < RUNS; run++) {
    const seed = SEED + run;
    const r = rng(seed ^ 0x5eed);
    const drafts = [];
    for (let i = 0; i < 30; i++) {
      const d = draftRecord(r);
      const where = `seed ${seed} draft ${i}: ${plain(d)}`;
      const opts = r.pick([undefined, {}, { poolOnly: true }, { noBlind: true }, { limit: 20 }]);
      drafts.push([d, opts, where]);
      const picks = {};
      for (const role of ROLES) {
        picks[role] = Engine.recommendWithOffMeta(d, role, opts);
        const every = Engine.withOffMeta(Engine.recommend(d, role, { ...opts, offMeta: true }));
        assert.equal(plain(picks[role]), plain(every), `${where}, ${role}: shown list`);
      }
      assert.equal(plain(Engine.advise(d, opts)), plain({ picks, bans: Engine.recommendBans(d, opts) }), where);
      const role = r.pick(ROLES);
      const records = [...Engine.recommend(d, role, { ...opts, offMeta: true }), Engine.evaluate(d, r.pick(IDS), r.pick(ROLES))];
      assert.deepEqual(checkRecords(Engine, d, records.slice(0, -1), opts || {}), [], where);
      assert.deepEqual(checkRecords(Engine, d, records.slice(-1)), [], where);
    }
    // The other engine meets the same drafts in reverse order: what either kept from earlier drafts
    // must not change an answer.
    for (const [d, opts, where] of drafts.reverse()) {
      assert.equal(plain(Other.advise(d, opts)), plain(Engine.advise(d, opts)), where);
    }
  }
});
