// Times the engine's per-redraw operations on the shipped data (a benchmark, not a test).
// Usage: node bench/engine.js [rounds]
//
// The scripts run in this process's own global, as in a page: a vm sandbox context routes every
// global read (Math included) through interceptors and makes the engine look several times slower.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');
const { WEB, DATA_FILES } = require('../tests/js/page.js');

if (!fs.existsSync(path.join(WEB, 'js/data/stats.js'))) {
  console.error('bench/engine.js: web/js/data/stats.js is missing');
  process.exit(1);
}
for (const rel of [...DATA_FILES, 'js/engine.js']) {
  const file = path.join(WEB, rel);
  if (fs.existsSync(file)) vm.runInThisContext(fs.readFileSync(file, 'utf8'), { filename: rel });
}
const E = vm.runInThisContext('Engine');
const t0 = performance.now();
E.init();
const initMs = performance.now() - t0;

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
  'mid-draft': {
    side: 'blue',
    blue: [{ id: b1, role: 'Mid' }, { id: b2, role: 'Jungle' }],
    red: [r1, r2, r3].map(unknown),
    bans,
  },
  'one pick left': {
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
