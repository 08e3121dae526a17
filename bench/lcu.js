// Times the League Client bridge with the HTTPS fake client (a benchmark, not a test): the delay
// from a session change on the client to its event on an open /api/events stream, and the
// executable's CPU use while it follows an unchanging champ select.
// Usage: node bench/lcu.js [samples] [idle seconds]     (QORV_EXE overrides build/lol-qorv)
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startFakeLcu } = require('../tests/fake_lcu/fake-lcu.js');
const { startApp } = require('../tests/fake_lcu/app.js');

const SAMPLES = Number(process.argv[2]) || 60;
const IDLE_S = Number(process.argv[3]) || 20;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A session of realistic size (~25 KB, like a ranked champ select's), changed by one champion.
function session(n) {
  const seat = (cell, team) => ({
    assignedPosition: 'middle', cellId: cell, championId: 0, championPickIntent: 0, entitledFeatureType: 'NONE',
    gameName: `Player${cell}`, nameVisibilityType: 'VISIBLE', obfuscatedPuuid: 'x'.repeat(78), puuid: 'p'.repeat(78),
    selectedSkinId: 0, spell1Id: 4, spell2Id: 14, summonerId: 1000 + cell, tagLine: 'EUW', team, wardSkinId: -1,
  });
  const actions = [];
  for (let id = 0; id < 20; id++) {
    actions.push([{ actorCellId: id % 10, championId: id === 0 ? n : 0, completed: false, id, isAllyAction: id % 10 < 5,
      isInProgress: false, pickTurn: 1, type: id < 10 ? 'ban' : 'pick' }]);
  }
  return JSON.stringify({
    actions, allowBattleBoost: false, benchChampions: [], bans: { myTeamBans: [], numBans: 10, theirTeamBans: [] },
    chatDetails: { mucJwtDto: { jwt: 'j'.repeat(600) } }, gameId: 1, localPlayerCellId: 2,
    myTeam: [0, 1, 2, 3, 4].map((c) => seat(c, 1)), theirTeam: [5, 6, 7, 8, 9].map((c) => seat(c, 2)),
    timer: { adjustedTimeLeftInPhase: 30000, internalNowInEpochMs: Date.now(), isInfinite: false, phase: 'BAN_PICK', totalTimeInPhase: 30000 },
    trades: [], pickOrderSwaps: [], positionSwaps: [], recoveryCounter: 0, rerollsRemaining: 0,
    padding: 'z'.repeat(20000),
  });
}

function cpuSeconds(pid) {
  const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return (Number(fields[11]) + Number(fields[12])) / 100;  // utime + stime, at 100 ticks a second
}

const pct = (xs, p) => xs.slice().sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(p * xs.length))];

async function main() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-lcu-'));
  const lockfile = path.join(dir, 'lockfile');
  const lcu = await startFakeLcu({ lockfile, phase: 'ChampSelect', session: session(1) });
  const app = await startApp(['-lockfile', lockfile]);
  try {
    const ev = app.events();
    let e;
    do e = await ev.next(5000); while (e.kind !== 'session');
    console.log(`session body: ${session(1).length} bytes`);

    const ms = [];
    for (let i = 0; i < SAMPLES; i++) {
      await sleep(Math.random() * 300);  // change at a random point of the poll cycle
      const body = session(i + 2);
      const t0 = process.hrtime.bigint();
      lcu.setSession(body);
      do e = await ev.next(5000); while (e.data !== body);
      ms.push(Number(e.at - t0) / 1e6);
    }
    console.log(`change to event (${SAMPLES} samples): median ${pct(ms, 0.5).toFixed(0)} ms, ` +
      `p95 ${pct(ms, 0.95).toFixed(0)} ms, max ${Math.max(...ms).toFixed(0)} ms`);

    const c0 = cpuSeconds(app.proc.pid);
    const w0 = Date.now();
    const polls0 = lcu.requests.length;
    await sleep(IDLE_S * 1000);
    const cpu = cpuSeconds(app.proc.pid) - c0;
    const wall = (Date.now() - w0) / 1000;
    console.log(`idle in champ select (${wall.toFixed(0)} s, ${lcu.requests.length - polls0} client requests): ` +
      `CPU ${(100 * cpu / wall).toFixed(2)} % of one core`);
    ev.close();
  } finally {
    await app.stop();
    await lcu.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((err) => { console.error(err); process.exit(1); });
