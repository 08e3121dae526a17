// The real executable with -demo, in real time through its first champ-select frames.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert');
const { startApp } = require('../fake_lcu/app.js');

const kd = (e) => [e.kind, e.data];
const lobby = '{"connected":true,"phase":"Lobby","summoner":"Demo#QORV"}';
const champSelect = '{"connected":true,"phase":"ChampSelect","summoner":"Demo#QORV"}';
const timerPhase = (e) => JSON.parse(e.data).timer.phase;

test('demo: lobby, then champ select replayed to late pages, and the canned client', async (t) => {
  const app = await startApp(['-demo']);
  t.after(() => app.stop());

  const early = app.events();
  assert.deepStrictEqual(kd(await early.next()), ['status', lobby]);
  assert.deepStrictEqual(kd(await early.next()), ['session', 'null']);
  assert.deepStrictEqual(kd(await early.next(4000)), ['status', champSelect]);
  const frame1 = await early.next();
  assert.strictEqual(timerPhase(frame1), 'PLANNING');

  // A page that arrives mid champ select gets the status and the latest frame at once.
  const late = app.events();
  assert.deepStrictEqual(kd(await late.next(500)), ['status', champSelect]);
  assert.deepStrictEqual(kd(await late.next(500)), ['session', frame1.data]);

  const frame2 = await early.next(3000);
  const gap = Number(frame2.at - frame1.at) / 1e6;
  assert.ok(gap > 1500 && gap < 3500, `frame 2 after ${gap} ms`);
  const bans = JSON.parse(frame2.data).actions[0];
  assert.deepStrictEqual(bans.map((a) => a.isInProgress), Array(10).fill(true));
  assert.deepStrictEqual(kd(await late.next(500)), ['session', frame2.data]);

  const s = await app.get('/api/status');
  assert.strictEqual(JSON.parse(s.body).demo, true);
  const mastery = await app.get('/api/lcu/lol-champion-mastery/v1/local-player/champion-mastery');
  assert.strictEqual(mastery.status, 200);
  assert.deepStrictEqual(JSON.parse(mastery.body).map((m) => m.championId), [90, 103, 61]);
  const owned = await app.get('/api/lcu/lol-champions/v1/owned-champions-minimal');
  assert.deepStrictEqual([owned.status, owned.headers['content-type'], owned.body],
    [404, 'application/json', '{"message":"not available in demo"}']);
  early.close();
  late.close();
});
