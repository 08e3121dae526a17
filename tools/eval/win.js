#!/usr/bin/env node
// Measures Engine.winEstimate on the held-out split of eval.js: statistics of 16.02 alone, every pair
// that met in a lane in both patches scored on its 16.03 result as a draft of those two champions
// (all other picks unknown, so counted as average). Prints the log-loss of the estimate and of its
// parts, the multiplier of each part that fits the held-out games best, and a calibration table.
'use strict';
const { heldOut, loadEngine, logLoss, readArgs, solve } = require('./eval.js');
const stats = require('../build_stats/build_stats.js');

const HELP = `usage: node tools/eval/win.js [--json] [--web DIR] [--csv F] [--ddragon F] [--lolalytics F]

For every (role, pair A, B) of the held-out split (see eval.js --help), the chance that A wins is
Engine.winEstimate({ blue: [A in role], red: [B in role] }).blue, and its three parts (win-rate
points, 25 to a unit of log-odds) are read from the same call:
  strength      champion strength in role (both sides' meta points, scaled)
  lanes         the lane record beyond both champions' strength (scaled)
  composition   how each team's picks fit together beyond what each brings to a typical team
                (scaled); 0 with one pick a side, so these drafts cannot test it
Figures: per-game log-loss of the estimate and of its parts alone; the multipliers of the three
parts fitted together by maximum likelihood with their standard errors (1 means the engine's scale
is what the held-out games support); the share of games whose winner the estimate names; and the
calibration table: pairs grouped by the estimated chance (both sides' view), estimated against
observed win rate.

The pick advice on the same pairs: Engine.evaluate(A in role, with B its only known enemy) and the
same for B, each group's sum taken as (A's - B's) / 2 in A's favour, the flex pick apart from "team";
the multiplier of each group fitted together (1 means the group's size is what held-out games
support, 0 that it predicts nothing).`;

const SCALE = 25;
const sigmoid = (x) => 1 / (1 + Math.exp(-x));
const BINS = [0.46, 0.48, 0.49, 0.5, 0.51, 0.52, 0.54, 1];

// Maximum-likelihood multipliers k of the part points x: chance = sigmoid(sum(k_j x_j) / SCALE).
// Returns { k, se } (standard errors from the expected curvature at the fit); a part that is 0 on
// every row has no multiplier (null).
function fitMultipliers(rows, n) {
  const live = [...Array(n).keys()].filter((j) => rows.some((r) => r.x[j] !== 0));
  const sub = fitLive(rows.map((r) => ({ ...r, x: live.map((j) => r.x[j]) })), live.length);
  const k = new Array(n).fill(null);
  const se = new Array(n).fill(null);
  live.forEach((j, i) => { k[j] = sub.k[i]; se[j] = sub.se[i]; });
  return { k, se };
}

function fitLive(rows, n) {
  const k = new Array(n).fill(1);
  let info = null;
  for (let iter = 0; iter < 40; iter++) {
    const grad = new Array(n).fill(0);
    info = Array.from({ length: n }, () => new Array(n).fill(0));
    for (const r of rows) {
      let z = 0;
      for (let j = 0; j < n; j++) z += k[j] * r.x[j];
      const p = sigmoid(z / SCALE);
      for (let i = 0; i < n; i++) {
        grad[i] += (r.wins - r.games * p) * r.x[i] / SCALE;
        for (let j = 0; j < n; j++) info[i][j] += r.games * p * (1 - p) * r.x[i] * r.x[j] / (SCALE * SCALE);
      }
    }
    const step = solve(info, grad);
    let biggest = 0;
    for (let i = 0; i < n; i++) { k[i] += step[i]; biggest = Math.max(biggest, Math.abs(step[i])); }
    if (biggest < 1e-9) break;
  }
  const se = k.map((_, i) => Math.sqrt(solve(info, info.map((_, j) => (j === i ? 1 : 0)))[i]));
  return { k, se };
}

// The groups of the pick advice on the same split: each side scored by Engine.evaluate with its lane
// opponent as the only known pick, the two views' group sums halved into blue's favour (the flex pick
// apart from the rest of "team"), and the multiplier of each group fitted together.
const GROUPS = ['meta', 'lane', 'counters', 'threats', 'team', 'flex pick', 'synergy'];

function adviceGroups(E, split) {
  const sums = (a, b, role) => {
    const out = Object.fromEntries(GROUPS.map((g) => [g, 0]));
    const rec = E.evaluate({ side: 'blue', blue: [], red: [{ id: b, role }] }, a, role);
    for (const p of rec.parts) {
      const g = p.label === 'Flex pick' ? 'flex pick' : p.group;
      if (g in out) out[g] += p.value;
    }
    return out;
  };
  const rows = split.pairs.map((p) => {
    const A = sums(p.a, p.b, p.role);
    const B = sums(p.b, p.a, p.role);
    return { ...p, x: GROUPS.map((g) => (A[g] - B[g]) / 2) };
  });
  const fit = fitMultipliers(rows, GROUPS.length);
  const asIs = logLoss(split.pairs, rows.map((r) => sigmoid(r.x.reduce((z, x) => z + x, 0) / SCALE)));
  return {
    logLoss: asIs,
    groups: GROUPS.map((g, j) => ({
      group: g, pairs: rows.filter((r) => r.x[j] !== 0).length, fitted: fit.k[j], se: fit.se[j],
    })),
  };
}

function measure(over = {}) {
  const split = over.split || heldOut(over);
  const E = loadEngine(split.statsText, { web: over.web });
  const advice = adviceGroups(E, split);
  const { pairs } = split;
  const games = pairs.reduce((n, p) => n + p.games, 0);
  const perfect = logLoss(pairs, pairs.map((p) => p.wins / p.games));
  const coin = Math.log(2);
  const head = { train: split.train, test: split.test, pairs: pairs.length, games, coin, perfect };
  // An engine from before the win estimate still has its advice measured.
  if (typeof E.winEstimate !== 'function') return { ...head, advice };
  const rows = split.pairs.map((p) => {
    const est = E.winEstimate({ blue: [{ id: p.a, role: p.role }], red: [{ id: p.b, role: p.role }] });
    return { ...p, q: est.blue, x: est.parts.map((part) => part.value), names: est.parts.map((part) => part.label) };
  });
  const names = rows[0].names;
  const gain = (loss) => (coin - loss) / (coin - perfect);
  const only = (j) => rows.map((r) => sigmoid(r.x[j] / SCALE));
  const estimates = [
    ['winEstimate', logLoss(pairs, rows.map((r) => r.q))],
    ...names.map((name, j) => [`${name} alone`, logLoss(pairs, only(j))]),
  ].map(([name, loss]) => ({ name, logLoss: loss, gain: gain(loss) }));
  const fit = fitMultipliers(rows, names.length);
  const fitted = logLoss(pairs, rows.map((r) => sigmoid(r.x.reduce((z, x, j) => z + (fit.k[j] || 0) * x, 0) / SCALE)));
  // The side the estimate favours, against the games' winners; a chance of exactly 50 % names nobody.
  let named = 0;
  for (const r of rows) named += r.q > 0.5 ? r.wins : r.q < 0.5 ? r.games - r.wins : r.games / 2;
  const calibration = BINS.map((upTo) => ({ upTo, pairs: 0, games: 0, estimated: 0, observed: 0 }));
  for (const r of rows) {
    for (const [q, wins] of [[r.q, r.wins], [1 - r.q, r.games - r.wins]]) {
      const bin = calibration[BINS.findIndex((b) => q < b)];
      bin.pairs++;
      bin.games += r.games;
      bin.estimated += q * r.games;
      bin.observed += wins;
    }
  }
  for (const bin of calibration) {
    bin.estimated = bin.games ? bin.estimated / bin.games : 0;
    bin.observed = bin.games ? bin.observed / bin.games : 0;
  }
  return {
    ...head, estimates, advice,
    multipliers: names.map((name, j) => ({ part: name, fitted: fit.k[j], se: fit.se[j] })),
    fitted: { logLoss: fitted, gain: gain(fitted) },
    named: named / games,
    calibration,
  };
}

function adviceLines(advice) {
  const lines = [`pick advice with the lane opponent the only known pick: log-loss ${advice.logLoss.toFixed(6)}`, ''];
  lines.push('| advice group | pairs where it is not 0 | fitted multiplier | standard error |', '|---|---|---|---|');
  for (const g of advice.groups) {
    lines.push(g.fitted === null ? `| ${g.group} | 0 | | |` : `| ${g.group} | ${g.pairs} | ${g.fitted.toFixed(2)} | ${g.se.toFixed(2)} |`);
  }
  lines.push('');
  return lines;
}

function formatTable(r) {
  const pc = (x, d = 1) => `${(100 * x).toFixed(d).replace(/^-(0\.0*)$/, '$1')} %`;
  const lines = [`held out: statistics of ${r.train} alone, scored on ${r.test}: ${r.pairs} pairs, ${r.games} games`, ''];
  lines.push(...adviceLines(r.advice));
  if (!r.estimates) return [...lines, 'this engine has no winEstimate'].join('\n');
  lines.push('| estimate | log-loss | share of the attainable gain |', '|---|---|---|');
  lines.push(`| coin | ${r.coin.toFixed(6)} | 0.0 % |`, `| perfect knowledge of ${r.test} | ${r.perfect.toFixed(6)} | 100.0 % |`);
  for (const e of r.estimates) lines.push(`| ${e.name} | ${e.logLoss.toFixed(6)} | ${pc(e.gain)} |`);
  lines.push(`| parts at fitted multipliers | ${r.fitted.logLoss.toFixed(6)} | ${pc(r.fitted.gain)} |`, '');
  lines.push('| part | fitted multiplier of the engine\'s scale | standard error |', '|---|---|---|');
  for (const m of r.multipliers) {
    lines.push(m.fitted === null ? `| ${m.part} | none: 0 in every held-out draft | |` : `| ${m.part} | ${m.fitted.toFixed(3)} | ${m.se.toFixed(3)} |`);
  }
  lines.push('', `winner named in ${pc(r.named, 2)} of games`, '');
  lines.push('| estimated chance below | pair sides | games | mean estimate | observed |', '|---|---|---|---|---|');
  for (const b of r.calibration) lines.push(`| ${pc(b.upTo, 0)} | ${b.pairs} | ${b.games} | ${pc(b.estimated, 2)} | ${pc(b.observed, 2)} |`);
  return lines.join('\n');
}

function main(argv) {
  const args = readArgs(argv, 'win', HELP, ['--json']);
  if (typeof args === 'number') return args;
  const { over, on } = args;
  const json = on.has('--json');
  let r;
  try {
    r = measure(over);
  } catch (e) {
    if (!(e instanceof stats.InputError) && e.code !== 'ENOENT') throw e;
    console.error(`win: ${e.message}`);
    return 1;
  }
  console.log(json ? JSON.stringify(r, null, 2) : formatTable(r));
  return 0;
}

if (require.main === module) process.exitCode = main(process.argv.slice(2));

module.exports = { measure, formatTable };
