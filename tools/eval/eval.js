#!/usr/bin/env node
// Measures the lane estimate against held-out outcomes: statistics built from one patch of the
// OP.GG lane file (16.02), the page's engine loaded over them in page order, and every pair that
// also met in the next patch (16.03) scored on that patch's results, as per-game log-loss.
// Run with --help for the conversion of win-rate points to probabilities.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const stats = require('../build_stats/build_stats.js');

const REPO = path.join(__dirname, '..', '..');
const WEB = path.join(REPO, 'web');
const TRAIN = '16.02';
const TEST = '16.03';
const SCALE = 25; // win-rate points per unit of log-odds, as the engine's lane data uses

const HELP = `usage: node tools/eval/eval.js [--json] [--check] [--web DIR] [--csv F] [--ddragon F] [--lolalytics F]

Builds statistics from the ${TRAIN} rows of the OP.GG lane file alone (tools/build_stats --patch),
loads web/ in page order over them, and scores every (role, pair) with rows in both ${TRAIN} and
${TEST} on its ${TEST} lane record (the lesser id's row, else the reverse row complemented).

Points to probability, for pair A, B in a role with A's estimate x(A, B) in win-rate points:
  p(A) = sigmoid(logit(0.5 + metaPoints(A, role) / 100) + x(A, B) / ${SCALE})
  the chance that A wins is (p(A) + 1 - p(B)) / 2, the mirror view averaged in.
  "kit prior alone" and "famous counters alone" are read around a coin: p(A) = sigmoid(x(A, B) / ${SCALE}).
Log-loss is per game: -sum(wins ln q + losses ln(1 - q)) / games over the scored pairs.
"perfect knowledge" predicts each pair's own ${TEST} win rate; a share of the attainable gain is
(coin - estimate) / (coin - perfect).

Estimates, from the matchup record m = Engine.matchup(A, B, role):
  data only        m.data - m.kitWeight * m.kit.e   (lane data shrunk toward 0)
  data             m.data                            (kit prior included)
  total            m.total                           (famous counters included)
  kit prior alone  m.kit.e
  famous alone     m.total - m.data of an engine without lane data, on the pairs where it is not 0
Kit terms and famous counters: each size refitted by maximum likelihood (points per unit of the
term's feature, m.kit.features; per strength level of m.famous), all together, around each side's
own win rate as above, on the ${TRAIN} results, the ${TEST} results and both; standard errors are
robust to pair-level scatter (sandwich, by pair).

  --json    print the figures as JSON
  --check   exit 1 when total scores worse than data only`;

class EvalError extends Error {}

// The scripts of web/index.html up to the engine, in page order.
function pageScripts(web) {
  const html = fs.readFileSync(path.join(web, 'index.html'), 'utf8');
  const list = [...html.matchAll(/<script src="([^"]+)"><\/script>/g)].map((m) => m[1]);
  const end = list.indexOf('js/engine.js');
  if (end < 0) throw new EvalError(`${web}/index.html loads no js/engine.js`);
  return list.slice(0, end + 1);
}

// A fresh Engine over the page's own data, with the statistics replaced by `statsText` (a
// stats.js text) and, when `noLanes`, every matchup table emptied. Returns the initialised Engine.
function loadEngine(statsText, { web = WEB, noLanes = false } = {}) {
  const ctx = vm.createContext({ console, Intl });
  for (const rel of pageScripts(web)) {
    let code = rel === 'js/data/stats.js' ? statsText : fs.readFileSync(path.join(web, rel), 'utf8');
    if (rel === 'js/data/stats.js' && noLanes) code += '\nfor (const role of Object.keys(STATS.matchups)) STATS.matchups[role] = {};\n';
    vm.runInContext(code, ctx, { filename: rel });
  }
  const E = vm.runInContext('Engine', ctx);
  E.init();
  return E;
}

const dataFiles = (over = {}) => {
  const o = { ...stats.DEFAULTS };
  for (const k of ['csv', 'ddragon', 'lolalytics']) if (over[k]) o[k] = over[k];
  return o;
};

// The held-out split: statistics of the training patch alone (the STATS object and its stats.js
// text) and the lane records of every (role, pair) that has rows in both patches.
// pairs: [{role, a, b, wins, games, trainWins, trainGames}] with a < b by character code, wins a's:
// wins and games in the test patch, trainWins and trainGames in the training patch.
function heldOut(over = {}) {
  const files = dataFiles(over);
  const train = over.train || TRAIN;
  const test = over.test || TEST;
  const built = stats.build({ ...files, patch: train });
  const roster = stats.loadRoster(files.ddragon);
  const rows = stats.parseCsv(files.csv, roster.byName);
  // Per patch, role|a|b -> [wins of a, games, direct]: the lesser id's own row, else the reverse
  // row complemented, as tools/build_stats reads a pair.
  const records = { [train]: new Map(), [test]: new Map() };
  for (const r of rows) {
    if (r.a === r.b || !records[r.patch]) continue;
    const direct = r.a < r.b;
    const key = `${r.role}|${direct ? `${r.a}|${r.b}` : `${r.b}|${r.a}`}`;
    const had = records[r.patch].get(key);
    if (had && had[2]) continue;
    if (direct || !had) records[r.patch].set(key, [direct ? r.wins : r.games - r.wins, r.games, direct]);
  }
  const pairs = [];
  for (const [key, [wins, games]] of records[test]) {
    const before = records[train].get(key);
    if (!before || games === 0) continue;
    const [role, a, b] = key.split('|');
    pairs.push({ role, a, b, wins, games, trainWins: before[0], trainGames: before[1] });
  }
  return { train, test, stats: built, statsText: stats.render(built), pairs };
}

const sigmoid = (x) => 1 / (1 + Math.exp(-x));
const logit = (p) => Math.log(p / (1 - p));

// Per-game log-loss of the chances q[i] that pairs[i].a wins.
function logLoss(pairs, q) {
  let loss = 0;
  let games = 0;
  pairs.forEach((p, i) => {
    const l = p.games - p.wins;
    if (p.wins) loss -= p.wins * Math.log(q[i]);
    if (l) loss -= l * Math.log(1 - q[i]);
    games += p.games;
  });
  return loss / games;
}

// The chance that A wins from both sides' estimates in points, each around its base log-odds.
const chance = (baseA, xA, baseB, xB) => (sigmoid(baseA + xA / SCALE) + 1 - sigmoid(baseB + xB / SCALE)) / 2;

// Maximum-likelihood sizes for the kit features: x(A, B) = offset(A, B) + sum(size_k * feature_k).
// Fisher scoring on the mirrored-average chance; returns {size: {term: x}, se: {term: standard error}}.
function fitSizes(rows, terms) {
  const k = terms.length;
  const beta = new Array(k).fill(0);
  const qOf = (r) => {
    let xa = r.offA;
    let xb = r.offB;
    terms.forEach((t, j) => { xa += beta[j] * (r.fa[t] || 0); xb += beta[j] * (r.fb[t] || 0); });
    const sa = sigmoid(r.baseA + xa / SCALE);
    const sb = sigmoid(r.baseB + xb / SCALE);
    return { q: (sa + 1 - sb) / 2, sa, sb };
  };
  let hess = [];
  for (let iter = 0; iter < 30; iter++) {
    const grad = new Array(k).fill(0);
    hess = Array.from({ length: k }, () => new Array(k).fill(0));
    for (const r of rows) {
      const { q, sa, sb } = qOf(r);
      // dq/dbeta_j = (sa(1-sa) fa_j - sb(1-sb) fb_j) / (2 SCALE)
      const d = terms.map((t) => (sa * (1 - sa) * (r.fa[t] || 0) - sb * (1 - sb) * (r.fb[t] || 0)) / (2 * SCALE));
      const w = r.wins / q - (r.games - r.wins) / (1 - q);
      const c = r.wins / (q * q) + (r.games - r.wins) / ((1 - q) * (1 - q));
      for (let i = 0; i < k; i++) {
        grad[i] += w * d[i];
        for (let j = 0; j < k; j++) hess[i][j] += c * d[i] * d[j]; // Fisher scoring: the expected curvature
      }
    }
    const step = solve(hess, grad);
    let biggest = 0;
    for (let i = 0; i < k; i++) { beta[i] += step[i]; biggest = Math.max(biggest, Math.abs(step[i])); }
    if (biggest < 1e-6) break;
  }
  // Standard errors robust to pairs whose true edge strays from the features (games of one pair are
  // not independent evidence about a term): the sandwich H^-1 M H^-1, M summing each pair's score
  // outer product.
  const meat = Array.from({ length: k }, () => new Array(k).fill(0));
  for (const r of rows) {
    const { q, sa, sb } = qOf(r);
    const w = r.wins / q - (r.games - r.wins) / (1 - q);
    const g = terms.map((t) => w * (sa * (1 - sa) * (r.fa[t] || 0) - sb * (1 - sb) * (r.fb[t] || 0)) / (2 * SCALE));
    for (let i = 0; i < k; i++) for (let j = 0; j < k; j++) meat[i][j] += g[i] * g[j];
  }
  const inv = terms.map((_, j) => solve(hess, terms.map((__, i) => (i === j ? 1 : 0)))); // columns of H^-1
  const se = terms.map((_, j) => {
    let v = 0;
    for (let a = 0; a < k; a++) for (let b = 0; b < k; b++) v += inv[j][a] * meat[a][b] * inv[j][b];
    return Math.sqrt(v);
  });
  return {
    size: Object.fromEntries(terms.map((t, j) => [t, beta[j]])),
    se: Object.fromEntries(terms.map((t, j) => [t, se[j]])),
  };
}

// Solves m x = v by Gaussian elimination with partial pivoting; a zero column gives 0.
function solve(m, v) {
  const n = v.length;
  const a = m.map((row, i) => [...row, v[i]]);
  for (let c = 0; c < n; c++) {
    let p = c;
    for (let r = c + 1; r < n; r++) if (Math.abs(a[r][c]) > Math.abs(a[p][c])) p = r;
    [a[c], a[p]] = [a[p], a[c]];
    if (Math.abs(a[c][c]) < 1e-12) continue;
    for (let r = 0; r < n; r++) {
      if (r === c) continue;
      const f = a[r][c] / a[c][c];
      for (let j = c; j <= n; j++) a[r][j] -= f * a[c][j];
    }
  }
  return a.map((row, i) => (Math.abs(row[i]) < 1e-12 ? 0 : row[n] / row[i]));
}

// The engine's own sizes, read back from its estimates without lane data:
// e = sum(size_k * feature_k) wherever the kit cap did not cut, solved by least squares.
function currentSizes(kits, terms) {
  const k = terms.length;
  const m = Array.from({ length: k }, () => new Array(k).fill(0));
  const v = new Array(k).fill(0);
  for (const kit of kits) {
    if (kit.capped) continue;
    const f = terms.map((t) => kit.features[t] || 0);
    for (let i = 0; i < k; i++) {
      v[i] += f[i] * kit.e;
      for (let j = 0; j < k; j++) m[i][j] += f[i] * f[j];
    }
  }
  const x = solve(m, v);
  return Object.fromEntries(terms.map((t, j) => [t, Math.round(x[j] * 1000) / 1000]));
}

// The figures for the engine in `web` (default: this repository's page) on the held-out split.
function evaluate(over = {}) {
  const split = over.split || heldOut(over);
  const web = over.web || WEB;
  const E = loadEngine(split.statsText, { web });
  const E0 = loadEngine(split.statsText, { web, noLanes: true });
  const { pairs } = split;
  const base = (id, role) => logit(0.5 + E.metaPoints(E.champs[id], role) / 100);

  const seen = pairs.map((p) => {
    const ma = E.matchup(p.a, p.b, p.role);
    const mb = E.matchup(p.b, p.a, p.role);
    return {
      ...p, ma, mb, baseA: base(p.a, p.role), baseB: base(p.b, p.role),
      priorA: E0.matchup(p.a, p.b, p.role), priorB: E0.matchup(p.b, p.a, p.role),
    };
  });
  const dataOnly = (m) => m.data - m.kitWeight * m.kit.e;
  const around = (est) => seen.map((s) => chance(s.baseA, est(s.ma), s.baseB, est(s.mb)));
  const coinChance = (xa, xb) => chance(0, xa, 0, xb);

  const coin = Math.log(2);
  const perfect = logLoss(pairs, pairs.map((p) => p.wins / p.games));
  const famPairs = seen.filter((s) => s.priorA.total - s.priorA.data !== 0 || s.priorB.total - s.priorB.data !== 0);
  const rows = [
    ['coin', pairs.length, coin],
    ['perfect knowledge of ' + split.test, pairs.length, perfect],
    ['data only', pairs.length, logLoss(pairs, around(dataOnly))],
    ['data', pairs.length, logLoss(pairs, around((m) => m.data))],
    ['total', pairs.length, logLoss(pairs, around((m) => m.total))],
    ['kit prior alone', pairs.length, logLoss(pairs, seen.map((s) => coinChance(s.ma.kit.e, s.mb.kit.e)))],
    ['famous counters alone', famPairs.length, logLoss(famPairs, famPairs.map((s) =>
      coinChance(s.priorA.total - s.priorA.data, s.priorB.total - s.priorB.data)))],
  ].map(([name, n, loss]) => ({ name, pairs: n, logLoss: loss, gain: (coin - loss) / (coin - perfect) }));
  // The coin and perfect-knowledge gains are exact by definition.
  rows[0].gain = 0;
  rows[1].gain = 1;

  // Kit terms and famous counters: sizes refitted together, around each side's own win rate, on
  // every scored pair's results in the training patch (what the engine could have learnt), in the
  // test patch and in both. A famous counter's feature is its strength as the lane matchup counts it.
  const features = (m) => (m.famous ? { ...m.kit.features, famous: m.famous } : m.kit.features);
  const terms = [...new Set(seen.flatMap((s) => Object.keys(features(s.ma))))].sort();
  const fitOn = (wins, games) => fitSizes(seen.map((s) => ({
    wins: wins(s), games: games(s), baseA: s.baseA, baseB: s.baseB, offA: 0, offB: 0,
    fa: features(s.priorA), fb: features(s.priorB),
  })), terms);
  const onTrain = fitOn((s) => s.trainWins, (s) => s.trainGames);
  const onTest = fitOn((s) => s.wins, (s) => s.games);
  const onBoth = fitOn((s) => s.trainWins + s.wins, (s) => s.trainGames + s.games);
  // Current sizes, read back from the estimates without lane data: kit e and the famous share.
  const current = currentSizes(seen.map((s) => ({
    e: s.priorA.total, features: features(s.priorA), capped: Math.abs(s.priorA.kit.e) >= 3,
  })), terms);
  const sizes = terms.map((t) => ({
    term: t,
    pairs: seen.filter((s) => features(s.priorA)[t]).length,
    size: current[t],
    fittedTrain: onTrain.size[t],
    seTrain: onTrain.se[t],
    fitted: onTest.size[t],
    se: onTest.se[t],
    fittedBoth: onBoth.size[t],
    seBoth: onBoth.se[t],
  }));

  const games = pairs.reduce((n, p) => n + p.games, 0);
  return { train: split.train, test: split.test, pairs: pairs.length, games, rows, terms: sizes };
}

function formatTable(r) {
  const lines = [];
  lines.push(`held out: statistics of ${r.train} alone, scored on ${r.test}: ${r.pairs} pairs, ${r.games} games`);
  lines.push('');
  lines.push('| estimate | pairs | log-loss | share of the attainable gain |');
  lines.push('|---|---|---|---|');
  for (const row of r.rows) {
    lines.push(`| ${row.name} | ${row.pairs} | ${row.logLoss.toFixed(7)} | ${(100 * row.gain).toFixed(1)} % |`);
  }
  lines.push('');
  const fit = (x, se) => `${x.toFixed(2)} ± ${se.toFixed(2)}`;
  lines.push(`| term | pairs | size | fitted on ${r.train} results | on ${r.test} results | on both |`);
  lines.push('|---|---|---|---|---|---|');
  for (const k of r.terms) {
    lines.push(`| ${k.term} | ${k.pairs} | ${k.size} | ${fit(k.fittedTrain, k.seTrain)} | ${fit(k.fitted, k.se)} | ${fit(k.fittedBoth, k.seBoth)} |`);
  }
  return lines.join('\n');
}

const figure = (r, name) => r.rows.find((x) => x.name === name).logLoss;

// The command line of the evaluation tools: input overrides (`--web DIR`, `--csv=FILE`, ...), -h and
// the tool's own switches. Returns {over, on} (on: the switches given), or the exit code once it has
// printed the help (0) or a bad argument (2).
function readArgs(argv, tool, help, switches) {
  const over = {};
  const on = new Set();
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    if (arg === '-h' || arg === '--help') { console.log(help); return 0; }
    if (switches.includes(arg)) { on.add(arg); continue; }
    const m = /^--(web|csv|ddragon|lolalytics)(?:=(.*))?$/.exec(arg);
    const value = m && (m[2] !== undefined ? m[2] : argv[++i]);
    if (!m || !value) { console.error(`${tool}: bad argument ${JSON.stringify(arg)} (see --help)`); return 2; }
    over[m[1]] = value;
  }
  return { over, on };
}

function main(argv) {
  const args = readArgs(argv, 'eval', HELP, ['--json', '--check']);
  if (typeof args === 'number') return args;
  const { over, on } = args;
  const json = on.has('--json');
  const check = on.has('--check');
  let r;
  try {
    r = evaluate(over);
  } catch (e) {
    if (!(e instanceof stats.InputError) && !(e instanceof EvalError) && e.code !== 'ENOENT') throw e;
    console.error(`eval: ${e.message}`);
    return 1;
  }
  console.log(json ? JSON.stringify(r, null, 2) : formatTable(r));
  if (check && figure(r, 'total') > figure(r, 'data only')) {
    console.error(`eval: total ${figure(r, 'total').toFixed(7)} scores worse than data only ${figure(r, 'data only').toFixed(7)}`);
    return 1;
  }
  return 0;
}

if (require.main === module) process.exitCode = main(process.argv.slice(2));

module.exports = { evaluate, heldOut, loadEngine, logLoss, chance, figure, formatTable, solve, readArgs };
