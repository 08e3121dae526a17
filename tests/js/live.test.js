'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { newPage, loadShippedData } = require('./page.js');

// Real champion keys of the game, enough for the fixtures below.
const KEYS = {
  266: 'Aatrox', 64: 'LeeSin', 103: 'Ahri', 22: 'Ashe', 412: 'Thresh',
  86: 'Garen', 238: 'Zed', 51: 'Caitlyn', 12: 'Alistar', 99: 'Lux', 1: 'Annie',
};

// Objects made inside the page context have that context's prototypes; compare plain copies.
const plain = (v) => (v === undefined ? v : JSON.parse(JSON.stringify(v)));

// A fake event stream: records what the module listens to and lets the test fire events.
function fakeEventSources() {
  const made = [];
  class EventSource {
    constructor(url) { this.url = url; this.handlers = {}; this.closed = false; made.push(this); }
    addEventListener(type, fn) { (this.handlers[type] ||= []).push(fn); }
    close() { this.closed = true; }
    fire(type, data) { for (const fn of this.handlers[type] || []) fn({ type, data }); }
  }
  return { EventSource, made };
}

// A fake fetch answering from a table of path → [status, body text]; a missing path rejects.
function fakeFetch(routes) {
  const calls = [];
  const fetch = async (url, opts) => {
    calls.push({ url, opts });
    const hit = routes[url];
    if (!hit) throw new TypeError('network error');
    const [status, text] = hit;
    return { ok: status >= 200 && status < 300, status, json: async () => JSON.parse(text) };
  };
  return { fetch, calls, routes };
}

function livePage({ routes = {}, now = 1_000_000 } = {}) {
  const es = fakeEventSources();
  const net = fakeFetch(routes);
  const page = newPage({ fetch: net.fetch, EventSource: es.EventSource });
  page.run(`var Engine = { byKey: ${JSON.stringify(KEYS)} };`);
  page.load('js/live.js');
  const clock = { now };
  page.ctx.testClock = () => clock.now;
  page.run('Date.now = () => testClock();');
  return { page, Live: page.get('Live'), es, net, clock };
}

const settle = () => new Promise((r) => setImmediate(r));

// A blue-side ranked draft, mid-way through the picks. Cell 2 is the local player.
function session(edit = (s) => s) {
  const s = {
    localPlayerCellId: 2,
    myTeam: [
      { cellId: 0, team: 1, championId: 266, championPickIntent: 0, assignedPosition: 'top' },
      { cellId: 1, team: 1, championId: 64, championPickIntent: 0, assignedPosition: 'jungle' },
      { cellId: 2, team: 1, championId: 0, championPickIntent: 103, assignedPosition: 'middle' },
      { cellId: 3, team: 1, championId: 0, championPickIntent: 0, assignedPosition: 'bottom' },
      { cellId: 4, team: 1, championId: 0, championPickIntent: 0, assignedPosition: '' },
    ],
    theirTeam: [
      { cellId: 5, championId: 86 }, { cellId: 6, championId: 0 }, { cellId: 7, championId: 0 },
      { cellId: 8, championId: 0 }, { cellId: 9, championId: 0 },
    ],
    actions: [
      [
        { actorCellId: 0, type: 'ban', championId: 238, completed: true, isInProgress: false },
        { actorCellId: 5, type: 'ban', championId: 51, completed: true, isInProgress: false },
        { actorCellId: 1, type: 'ban', championId: 0, completed: true, isInProgress: false },
      ],
      [{ actorCellId: 0, type: 'pick', championId: 266, completed: true, isInProgress: false }],
      [
        { actorCellId: 5, type: 'pick', championId: 86, completed: true, isInProgress: false },
        { actorCellId: 6, type: 'pick', championId: 0, completed: true, isInProgress: false },
      ],
      [
        { actorCellId: 1, type: 'pick', championId: 64, completed: false, isInProgress: true },
        { actorCellId: 2, type: 'pick', championId: 0, completed: false, isInProgress: true },
      ],
      [{ actorCellId: 7, type: 'pick', championId: 0, completed: false, isInProgress: false }],
    ],
    bans: { myTeamBans: [99], theirTeamBans: [1] },
    timer: { phase: 'BAN_PICK', adjustedTimeLeftInPhase: 30000, isInfinite: false, internalNowInEpochMs: 5 },
  };
  return edit(s) || s;
}

test('toDraft: a blue-side session becomes seats, bans, turn and local hover', () => {
  const { Live, clock } = livePage();
  Live.state.receivedAt = clock.now;
  const d = plain(Live.toDraft(session()));
  assert.deepEqual(d, {
    side: 'blue',
    enemy: 'red',
    mine: [
      { cell: 0, local: false, role: 'Top', id: 'Aatrox', hover: null }, // pick completed: locked
      { cell: 1, local: false, role: 'Jungle', id: null, hover: 'LeeSin' }, // selected, not locked
      { cell: 2, local: true, role: 'Mid', id: null, hover: 'Ahri' }, // nothing selected: pick intent
      { cell: 3, local: false, role: 'ADC', id: null, hover: null },
      { cell: 4, local: false, role: null, id: null, hover: null }, // no assigned position
    ],
    theirs: [
      { cell: 5, role: null, id: 'Garen', hover: null },
      { cell: 6, role: null, id: null, hover: null },
      { cell: 7, role: null, id: null, hover: null },
      { cell: 8, role: null, id: null, hover: null },
      { cell: 9, role: null, id: null, hover: null },
    ],
    // From the completed ban actions; the zero ban and the `bans` record are ignored.
    bans: { blue: ['Zed'], red: ['Caitlyn'] },
    // The local player's action wins over the teammate's earlier one.
    turn: { type: 'pick', side: 'blue', mine: true },
    local: { cell: 2, local: true, role: 'Mid', id: null, hover: 'Ahri' },
    localHover: 'Ahri',
    localRole: 'Mid',
    enemyCanRespond: true,
    phase: 'BAN_PICK',
    timeLeft: 30000,
    isInfinite: false,
  });
});

test('toDraft: the local seat is the same record as in mine', () => {
  const { Live } = livePage();
  const d = Live.toDraft(session());
  assert.equal(d.local, d.mine[2]);
});

test('toDraft cases', async (t) => {
  const member = (cellId, championId, extra = {}) => ({ cellId, team: 1, championId, championPickIntent: 0, assignedPosition: '', ...extra });
  const act = (actorCellId, type, championId, completed, isInProgress = false) => ({ actorCellId, type, championId, completed, isInProgress });
  // [name, session, fields of the draft expected]
  const cases = [
    ['team 2 on the first member puts the player on red; bans split by the actor\'s team',
      session((s) => { s.myTeam[0].team = 2; }),
      { side: 'red', enemy: 'blue', bans: { blue: ['Caitlyn'], red: ['Zed'] }, turn: { type: 'pick', side: 'red', mine: true } }],
    ['team 2 on a later member only does not make red',
      session((s) => { s.myTeam[1].team = 2; }), { side: 'blue' }],
    ['an empty team is blue, with no seats and no local player',
      { myTeam: [], localPlayerCellId: 0 },
      { side: 'blue', enemy: 'red', mine: [], theirs: [], local: null, localHover: null, localRole: null, turn: null }],
    ['without pick actions a selected champion counts as locked',
      { localPlayerCellId: 1, myTeam: [member(1, 103, { assignedPosition: 'utility' }), member(2, 0, { championPickIntent: 22 })] },
      { mine: [
        { cell: 1, local: true, role: 'Support', id: 'Ahri', hover: null },
        { cell: 2, local: false, role: null, id: null, hover: 'Ashe' },
      ], localHover: null, enemyCanRespond: false }],
    ['with a pick action elsewhere an unlocked selection is only a hover',
      { localPlayerCellId: 1, myTeam: [member(1, 103)], actions: [[act(9, 'pick', 0, false)]] },
      { mine: [{ cell: 1, local: true, role: null, id: null, hover: 'Ahri' }], enemyCanRespond: true }],
    ['no completed ban action: bans come from the bans record, zeros and unknown keys dropped',
      session((s) => { s.actions[0] = [act(0, 'ban', 238, false)]; s.bans = { myTeamBans: [0, 99, 0, 9999], theirTeamBans: [1, 0] }; }),
      { bans: { blue: ['Lux'], red: ['Annie'] } }],
    ['bans record on the red side fills red with my team\'s bans',
      { localPlayerCellId: 0, myTeam: [member(0, 0, { team: 2 })], bans: { myTeamBans: [99], theirTeamBans: [1] } },
      { bans: { blue: ['Annie'], red: ['Lux'] } }],
    ['only an enemy in progress: the turn is theirs and the locked local seat hovers nothing',
      session((s) => {
        s.myTeam[2].championId = 103;
        s.actions[3] = [act(1, 'pick', 64, true), act(2, 'pick', 103, true)];
        s.actions[4][0].isInProgress = true;
      }),
      { turn: { type: 'pick', side: 'red', mine: false }, localHover: null,
        local: { cell: 2, local: true, role: 'Mid', id: 'Ahri', hover: null } }],
    ['an enemy ahead of the local player in progress: the local action still wins',
      session((s) => { s.actions[2][1] = act(6, 'pick', 0, false, true); }),
      { turn: { type: 'pick', side: 'blue', mine: true } }],
    ['a completed action marked in progress is not current; none left means no turn',
      session((s) => { for (const a of s.actions[3]) a.completed = true; }),
      { turn: null }],
    ['the champion inside the local pick in progress beats the member\'s selection',
      session((s) => { s.myTeam[2].championId = 22; s.actions[3][1].championId = 238; }),
      { localHover: 'Zed', local: { cell: 2, local: true, role: 'Mid', id: null, hover: 'Ashe' } }],
    ['an unknown champion in the local pick leaves the seat\'s hover',
      session((s) => { s.actions[3][1].championId = 9999; }),
      { localHover: 'Ahri' }],
    ['a local ban in progress does not set the hover',
      session((s) => { s.actions[3][1].type = 'ban'; s.actions[3][1].championId = 238; }),
      { localHover: 'Ahri', turn: { type: 'ban', side: 'blue', mine: true } }],
    ['enemyCanRespond is false once every enemy pick is completed',
      session((s) => { s.actions[4][0].completed = true; }),
      { enemyCanRespond: false }],
    ['unknown keys are no champion in seats',
      { localPlayerCellId: 0, myTeam: [member(0, 9999, { championPickIntent: 8888 })], theirTeam: [{ cellId: 5, championId: 7777 }],
        actions: [[act(0, 'pick', 9999, true)]] },
      { mine: [{ cell: 0, local: true, role: null, id: null, hover: null }], theirs: [{ cell: 5, role: null, id: null, hover: null }] }],
    ['positions outside the table give no role',
      { myTeam: [member(0, 0, { assignedPosition: 'TOP' }), member(1, 0, { assignedPosition: 'constructor' }), member(2, 0, { assignedPosition: 3 })] },
      { mine: [0, 1, 2].map((c) => ({ cell: c, local: false, role: null, id: null, hover: null })) }],
    ['an infinite timer without time', session((s) => { s.timer = { phase: 'PLANNING', isInfinite: true }; }),
      { phase: 'PLANNING', timeLeft: 0, isInfinite: true }],
    ['no timer at all', session((s) => { delete s.timer; }), { phase: '', timeLeft: 0, isInfinite: false }],
  ];
  const { Live, clock } = livePage();
  Live.state.receivedAt = clock.now;
  for (const [name, s, want] of cases) {
    await t.test(name, () => {
      const d = plain(Live.toDraft(s));
      assert.ok(d, 'a draft');
      for (const [k, v] of Object.entries(want)) assert.deepEqual(d[k], v, k);
    });
  }
});

test('toDraft: time left counts down from the arrival of the session', () => {
  const { Live, clock } = livePage();
  Live.state.receivedAt = clock.now;
  const s = session();
  clock.now += 12_000;
  assert.equal(Live.toDraft(s).timeLeft, 18000);
  clock.now += 19_000; // 31 s after arrival
  assert.equal(Live.toDraft(s).timeLeft, 0);
});

test('toDraft: sessions it cannot read are no draft and never throw', async (t) => {
  const { Live } = livePage();
  const unreadable = [
    ['none', null], ['undefined', undefined], ['a text', 'session'], ['a number', 42], ['a list', []],
    ['no myTeam', { theirTeam: [], actions: [] }],
    ['myTeam null', { myTeam: null }],
    ['myTeam a text', { myTeam: 'abc' }],
    ['myTeam an object', { myTeam: { 0: { cellId: 0 } } }],
    ['a null member', { myTeam: [null] }],
    ['a text member', { myTeam: ['x'] }],
    ['theirTeam a number', { myTeam: [], theirTeam: 5 }],
    ['theirTeam with a null member', { myTeam: [], theirTeam: [null] }],
    ['actions an object', { myTeam: [], actions: { 0: [] } }],
    ['actions not nested', { myTeam: [], actions: [{ actorCellId: 0, type: 'pick' }] }],
    ['a null action', { myTeam: [], actions: [[null]] }],
    ['a null turn', { myTeam: [], actions: [null] }],
  ];
  for (const [name, s] of unreadable) {
    await t.test(name, () => assert.equal(Live.toDraft(s), null));
  }

  await t.test('wrong types inside a readable session read as absent', () => {
    const d = plain(Live.toDraft({
      localPlayerCellId: '1',
      myTeam: [{ cellId: '1', team: '2', championId: '103', championPickIntent: null, assignedPosition: null }],
      theirTeam: null,
      actions: [[{ actorCellId: '1', type: 7, championId: 'x', completed: 'yes', isInProgress: true }]],
      bans: { myTeamBans: 'x', theirTeamBans: [null, '1', 1.5, -3, 1] },
      timer: { phase: 3, adjustedTimeLeftInPhase: '3000', isInfinite: 'no' },
    }));
    assert.deepEqual(d.mine, [{ cell: '1', local: true, role: null, id: null, hover: null }]);
    assert.deepEqual(d.theirs, []);
    assert.equal(d.side, 'blue');
    assert.deepEqual(d.bans, { blue: [], red: ['Annie'] });
    assert.deepEqual(d.turn, { type: '', side: 'blue', mine: true });
    assert.deepEqual([d.phase, d.timeLeft, d.isInfinite], ['', 0, false]);
  });

  await t.test('an engine without its key map resolves nothing', () => {
    const { page, Live: L } = livePage();
    page.run('Engine = {};');
    const d = L.toDraft(session());
    assert.deepEqual(plain(d.bans), { blue: [], red: [] });
    assert.equal(d.mine[0].id, null);
  });
});

test('probe: only the app\'s own status answer makes the page available', async (t) => {
  const cases = [
    ['the app', [200, '{"app":"lol.qorv","demo":false}'], true, false],
    ['the app in demo mode', [200, '{"app":"lol.qorv","demo":true}'], true, true],
    ['no demo member', [200, '{"app":"lol.qorv"}'], true, false],
    ['another app', [200, '{"app":"lol.qorv2","demo":true}'], false, true],
    ['app in other case', [200, '{"app":"LOL.QORV"}'], false, false],
    ['not JSON', [200, '<html>'], false, undefined],
    ['JSON null', [200, 'null'], false, undefined],
    ['unreachable', null, false, undefined],
  ];
  for (const [name, answer, available, demo] of cases) {
    await t.test(name, async () => {
      const { Live, net } = livePage({ routes: answer ? { 'api/status': answer } : {} });
      assert.equal(await Live.probe(), available);
      assert.equal(Live.state.available, available);
      assert.equal(Live.state.demo, demo);
      assert.equal(net.calls[0].url, 'api/status');
      assert.equal(net.calls[0].opts.cache, 'no-store');
    });
  }

  await t.test('a failed status keeps what an earlier probe found', async () => {
    const { Live, net } = livePage({ routes: { 'api/status': [200, '{"app":"lol.qorv"}'] } });
    assert.equal(await Live.probe(), true);
    net.routes['api/status'] = [503, 'down'];
    assert.equal(await Live.probe(), false);
    assert.equal(Live.state.available, true);
  });
});

test('start opens one stream, and only when the app serves the page', async () => {
  const { Live, es, net } = livePage({ routes: { 'api/status': [200, '{"app":"lol.qorv"}'] } });
  Live.start();
  assert.equal(es.made.length, 0);
  await Live.probe();
  Live.start();
  Live.start();
  assert.equal(es.made.length, 1);
  assert.equal(es.made[0].url, 'api/events');
  Live.stop();
  assert.equal(es.made[0].closed, true);
  Live.start();
  assert.equal(es.made.length, 2);
  assert.equal(net.calls.length, 1);
});

const MASTERY = '/lol-champion-mastery/v1/local-player/champion-mastery';
const OWNED = '/lol-champions/v1/owned-champions-minimal';

async function connectedPage(routes) {
  const lp = livePage({ routes: { 'api/status': [200, '{"app":"lol.qorv"}'], ...routes } });
  await lp.Live.probe();
  lp.Live.start();
  lp.stream = lp.es.made[0];
  lp.seen = [];
  lp.Live.on((st) => lp.seen.push({ connected: st.connected, session: st.session !== null, same: st === lp.Live.state }));
  return lp;
}

test('events: status, session and stream errors drive the live state', async () => {
  const lp = await connectedPage({});
  const { Live, stream, clock } = lp;
  const st = Live.state;

  stream.fire('status', '{"connected":true,"phase":"ChampSelect","summoner":"Faker#KR1"}');
  assert.deepEqual([st.connected, st.phase, st.summoner], [true, 'ChampSelect', 'Faker#KR1']);

  stream.fire('session', JSON.stringify(session()));
  assert.equal(st.session.localPlayerCellId, 2);
  assert.equal(st.receivedAt, clock.now);

  // A dropped stream: disconnected, but the session survives for the reconnection's replay.
  stream.fire('error');
  assert.equal(st.connected, false);
  assert.notEqual(st.session, null);

  // "null" clears the session and still moves the arrival time.
  clock.now += 5000;
  stream.fire('session', 'null');
  assert.equal(st.session, null);
  assert.equal(st.receivedAt, clock.now);
  clock.now += 1000;
  stream.fire('session', '');
  assert.equal(st.receivedAt, clock.now);

  stream.fire('session', JSON.stringify(session()));
  stream.fire('status', '{"connected":false,"phase":"","summoner":""}');
  assert.deepEqual([st.connected, st.phase, st.summoner, st.session], [false, '', '', null]);

  // Members missing from the status read as empty.
  stream.fire('status', '{"connected":true}');
  assert.deepEqual([st.connected, st.phase, st.summoner], [true, '', '']);

  // Every event told the listener, with the shared state record.
  assert.equal(lp.seen.length, 8);
  assert.ok(lp.seen.every((s) => s.same));
});

test('events: unreadable payloads do not throw', async () => {
  const { Live, stream } = await connectedPage({});
  stream.fire('status', '{"connected":true,"phase":"Lobby","summoner":"a"}');
  stream.fire('status', 'not json');
  stream.fire('status', 'null');
  assert.equal(Live.state.connected, true);
  stream.fire('session', '{broken');
  assert.equal(Live.state.session, null);
});

test('listeners: called in order, once each, even after one throws', async () => {
  const { Live, stream } = await connectedPage({});
  const order = [];
  const a = () => order.push('a');
  const bad = () => { order.push('bad'); throw new Error('boom'); };
  Live.on(a);
  Live.on(a);
  Live.on(bad);
  Live.on(() => order.push('c'));
  const err = console.error;
  console.error = () => {};
  try { stream.fire('error'); } finally { console.error = err; }
  assert.deepEqual(order, ['a', 'bad', 'c']);
});

test('extras: mastery and owned load on each transition to connected', async () => {
  const lp = await connectedPage({
    ['api/lcu' + MASTERY]: [200, JSON.stringify([
      { championId: 103, championPoints: 180000 },
      { championId: 9999, championPoints: 5 }, // unknown key: dropped
      { championId: 22, championPoints: 100 },
      { championId: 22, championPoints: 250000 }, // a later entry wins
      { championId: 266, championPoints: 'many' }, // not a number: dropped
    ])],
    ['api/lcu' + OWNED]: [200, JSON.stringify([
      { id: 103 }, // no ownership record
      { id: 22, ownership: { owned: true, freeToPlayReward: false }, freeToPlay: false },
      { id: 412, ownership: { owned: false, freeToPlayReward: true }, freeToPlay: false },
      { id: 86, ownership: { owned: false, freeToPlayReward: false }, freeToPlay: true },
      { id: 238, ownership: { owned: false, freeToPlayReward: false }, freeToPlay: false },
      { id: 9999 }, // unknown key
      null,
    ])],
  });
  const { Live, stream, net } = lp;
  stream.fire('status', '{"connected":true,"phase":"Lobby","summoner":""}');
  stream.fire('status', '{"connected":true,"phase":"ChampSelect","summoner":""}'); // still connected: no reload
  await settle();
  assert.deepEqual(net.calls.slice(1).map((c) => [c.url, c.opts.cache]),
    [['api/lcu' + MASTERY, 'no-store'], ['api/lcu' + OWNED, 'no-store']]);
  assert.deepEqual({ ...Live.state.mastery }, { Ahri: 180000, Ashe: 250000 });
  assert.deepEqual([...Live.state.owned].sort(), ['Ahri', 'Ashe', 'Garen', 'Thresh']);
  assert.equal(lp.seen.length, 3, 'two status events and one for the extras');

  // A reconnection reads them again; failures then keep what was loaded.
  net.routes['api/lcu' + MASTERY] = [503, 'League Client not connected'];
  delete net.routes['api/lcu' + OWNED];
  stream.fire('error');
  stream.fire('status', '{"connected":true,"phase":"Lobby","summoner":""}');
  await settle();
  assert.equal(net.calls.length, 5);
  assert.deepEqual({ ...Live.state.mastery }, { Ahri: 180000, Ashe: 250000 });
  assert.equal(Live.state.owned.size, 4);
  assert.equal(lp.seen.length, 6, 'error, status, extras');
});

test('extras: the demo refuses the owned list, so owned stays unknown', async () => {
  const { Live, stream } = await connectedPage({
    ['api/lcu' + MASTERY]: [200, '[{"championId":103,"championPoints":312000}]'],
    ['api/lcu' + OWNED]: [404, '{"message":"not available in demo"}'],
  });
  stream.fire('status', '{"connected":true,"phase":"Lobby","summoner":"Demo#QORV"}');
  await settle();
  assert.deepEqual({ ...Live.state.mastery }, { Ahri: 312000 });
  assert.equal(Live.state.owned, null);
});

test('extras: an answer that is not a list means nothing usable', async () => {
  const { Live, stream } = await connectedPage({
    ['api/lcu' + MASTERY]: [200, '{"errorCode":"RPC_ERROR"}'],
    ['api/lcu' + OWNED]: [200, 'null'],
  });
  stream.fire('status', '{"connected":true,"phase":"Lobby","summoner":""}');
  await settle();
  assert.deepEqual({ ...Live.state.mastery }, {});
  assert.equal(Live.state.owned.size, 0);
});

test('POSITION maps the client\'s five positions', () => {
  const { Live } = livePage();
  assert.deepEqual(plain(Live.POSITION), { top: 'Top', jungle: 'Jungle', middle: 'Mid', bottom: 'ADC', utility: 'Support' });
});

test('with the real engine: client keys resolve and loaded mastery reaches the comfort score', async () => {
  const es = fakeEventSources();
  const net = fakeFetch({
    'api/status': [200, '{"app":"lol.qorv"}'],
    ['api/lcu' + MASTERY]: [200, '[{"championId":62,"championPoints":1000000}]'],
  });
  const page = loadShippedData({ fetch: net.fetch, EventSource: es.EventSource });
  page.load('js/engine.js');
  page.load('js/live.js');
  page.run('Engine.init();');
  const Live = page.get('Live');
  const Engine = page.get('Engine');

  const d = Live.toDraft({ localPlayerCellId: 0, myTeam: [{ cellId: 0, team: 1, championId: 62, assignedPosition: 'top' }] });
  assert.equal(d.local.id, 'MonkeyKing'); // Wukong: the id differs from the name

  await Live.probe();
  Live.start();
  es.made[0].fire('status', '{"connected":true,"phase":"ChampSelect","summoner":""}');
  await settle();
  const r = Engine.evaluate({ side: 'blue', blue: [], red: [], bans: [], mastery: Live.state.mastery }, 'MonkeyKing', 'Top');
  const comfort = r.parts.filter((p) => p.group === 'comfort').map((p) => [p.label, p.value]);
  assert.deepEqual(plain(comfort), [['Mastery', 2]]);
});
