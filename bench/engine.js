// Times the engine's per-redraw operations on the shipped data (a benchmark, not a test), the
// whole advice of one redraw, and page start in fresh processes.
// Usage: node bench/engine.js [rounds]
//
// The scripts run in this process's own global, as in a page: a vm sandbox context routes every
// global read (Math included) through interceptors and makes the engine look several times slower.
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');
const { WEB, DATA_FILES } = require('../tests/js/page.js');

if (!fs.existsSync(path.join(WEB, 'js/data/stats.js'))) {
  console.error('bench/engine.js: web/js/data/stats.js is missing');
  process.exit(1);
}

// An advice makes each list when first read: read them all.
function readAll(advice) {
  for (const role of E.ROLES) void advice.picks[role];
  void advice.bans;
}

const cpuMs = (since) => { const u = process.cpuUsage(since); return (u.user + u.system) / 1000; };

// Page start in a fresh process: the page scripts (data and engine, read from disk beforehand),
// then init, then the whole advice of the first redraw (every role's ranking and the bans, read
// from advise, which makes each when first read), which also builds the blind-pick tables.
// `--start settled` first collects what the bench itself left in the young generation (the source
// texts it read, its modules), which a browser does not have there: it keeps script text outside
// the script heap. Otherwise the page's first two collections copy that too.
const START = process.argv[2] === '--start';
const sources = [...DATA_FILES, 'js/engine.js'].map((rel) => [rel, path.join(WEB, rel)])
  .filter(([, file]) => fs.existsSync(file)).map(([rel, file]) => [rel, fs.readFileSync(file, 'utf8')]);
if (START && process.argv[3] === 'settled') {
  require('node:v8').setFlagsFromString('--expose-gc');
  vm.runInNewContext('gc')();
}
const c0 = process.cpuUsage();
const w0 = performance.now();
for (const [rel, code] of sources) vm.runInThisContext(code, { filename: rel });
const scripts = { wall: performance.now() - w0, cpu: cpuMs(c0) };
const E = vm.runInThisContext('Engine');
const c1 = process.cpuUsage();
const t0 = performance.now();
E.init();
const initMs = performance.now() - t0;
const initCpu = cpuMs(c1);
if (START) {
  // The first paint reads one role's list (the page asks for what it shows); then the rest.
  const c2 = process.cpuUsage();
  const advice = E.advise({ side: 'blue', blue: [], red: [], bans: [] }, { limit: 20 });
  void advice.picks.Mid;
  const shown = cpuMs(c2);
  readAll(advice);
  console.log(JSON.stringify({ scripts: scripts.cpu, init: initCpu, shown, first: cpuMs(c2) }));
  process.exit(0);
}

const ROUNDS = Number(process.argv[2]) || 200;
const ids = Object.keys(E.champs);
const pick = (want) => want.filter((id) => E.champs[id]);

// Realistic drafts, from ids the shipped data holds.
const [b1, b2, b3, b4] = pick(['Ahri', 'LeeSin', 'Jinx', 'Thresh', 'Garen', 'Orianna']);
const [r1, r2, r3, r4, r5] = pick(['Darius', 'Viego', 'Syndra', 'Kaisa', 'Nautilus', 'Yasuo']);
const bans = pick(['Zed', 'Yone', 'Vayne', 'Lulu', 'Malphite', 'MasterYi', 'Aatrox']).slice(0, 6);
const unknown = (id) => ({ id, role: null }); // the live client knows no enemy roles
const DRAFTS = {
  empty: { side: 'blue', blue: [], red: [], bans: [] },
  '2 v 3 picks': {
    side: 'blue',
    blue: [{ id: b1, role: 'Mid' }, { id: b2, role: 'Jungle' }],
    red: [r1, r2, r3].map(unknown),
    bans,
  },
  '4 v 5 picks': {
    side: 'blue',
    blue: [{ id: b1, role: 'Mid' }, { id: b2, role: 'Jungle' }, { id: b3, role: 'ADC' }, { id: b4, role: 'Support' }],
    red: [r1, r2, r3, r4, r5].map(unknown),
    bans,
  },
};

// Wall time is what a player feels; CPU time leaves out the moments the process waited for a core,
// which on a busy machine is most of the spread.
function time(fn) {
  for (let i = 0; i < 10; i++) fn(); // warm up
  const wall = [];
  const cpu = [];
  for (let i = 0; i < ROUNDS; i++) {
    const c = process.cpuUsage();
    const t = performance.now();
    fn();
    wall.push(performance.now() - t);
    const used = process.cpuUsage(c);
    cpu.push((used.user + used.system) / 1000);
  }
  const sorted = (xs) => xs.sort((a, b) => a - b);
  const median = (xs) => sorted(xs)[Math.floor(xs.length / 2)];
  return { median: median(wall), p95: sorted(wall)[Math.ceil(wall.length * 0.95) - 1], cpu: median(cpu) };
}

const ms = (x) => x.toFixed(2).padStart(6);
const fmt = ({ median, p95, cpu }) => `${ms(median)} ms median ${ms(p95)} ms p95 ${ms(cpu)} ms CPU median`;
console.log(`node ${process.version}, ${os.cpus().length} cores, ${ids.length} champions, init ${initMs.toFixed(1)} ms, ` +
  `${ROUNDS} rounds each, load average ${os.loadavg()[0].toFixed(1)}`);
for (const [name, d] of Object.entries(DRAFTS)) {
  console.log(`\n${name}`);
  for (const role of E.ROLES) console.log(`  recommendWithOffMeta ${role.padEnd(8)} ${fmt(time(() => E.recommendWithOffMeta(d, role)))}`);
  console.log(`  recommendBans limit 20        ${fmt(time(() => E.recommendBans(d, { limit: 20 })))}`);
  console.log(`  evaluate                      ${fmt(time(() => E.evaluate(d, b4 || ids[0], 'Support')))}`);
}

// The whole advice of one redraw, as separate calls and as one advise call.
console.log('\nwhole redraw: five roles + bans (limit 20)');
for (const [name, d] of Object.entries(DRAFTS)) {
  console.log(`  ${name.padEnd(14)} advise        ${fmt(time(() => readAll(E.advise(d, { limit: 20 }))))}`);
  console.log(`  ${name.padEnd(14)} separate calls ${fmt(time(() => {
    for (const role of E.ROLES) E.recommendWithOffMeta(d, role);
    E.recommendBans(d, { limit: 20 });
  }))}`);
}

// Both kinds of start alternate, so a change in the machine's speed touches both alike.
const STARTS = 15;
const KINDS = { 'as started': [], 'settled heap': [] };
for (let i = 0; i < STARTS; i++) {
  for (const [kind, runs] of Object.entries(KINDS)) {
    const args = [__filename, '--start', ...(kind === 'settled heap' ? ['settled'] : [])];
    runs.push(JSON.parse(execFileSync(process.execPath, args, { encoding: 'utf8' })));
  }
}
const med = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
const stat = (xs) => `${ms(med(xs))} (${ms(Math.min(...xs)).trim()}-${ms(Math.max(...xs)).trim()})`;
console.log(`\npage start, CPU ms in ${STARTS} fresh processes of each kind: median (range)`);
console.log(`  ${''.padEnd(30)} ${Object.keys(KINDS).map((k) => k.padEnd(22)).join(' ')}`);
const row = (name, pick) => console.log(`  ${name.padEnd(30)} ${Object.values(KINDS).map((runs) => stat(runs.map(pick)).padEnd(22)).join(' ')}`);
row('page scripts (data + engine)', (r) => r.scripts);
row('init', (r) => r.init);
row('page scripts + init', (r) => r.scripts + r.init);
row('first advise, one role read', (r) => r.shown);
row('first advise, every list read', (r) => r.first);
console.log(`load average at the end ${os.loadavg().map((x) => x.toFixed(1)).join(' ')}`);
