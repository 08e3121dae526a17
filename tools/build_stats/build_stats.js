#!/usr/bin/env node
// Writes web/js/data/stats.js from real match data: OP.GG lane matchups (CSV), the Data Dragon
// champion list and Lolalytics tier lists (ban rates). Deterministic: the same inputs give the
// same bytes. Run with --help for the derivations.
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const REPO = path.join(__dirname, '..', '..');
const DATA = path.join(REPO, '..', 'shared', 'data');
const DEFAULTS = {
  csv: path.join(DATA, 'opgg_counters_emerald_plus_16.02-16.03.csv'),
  ddragon: path.join(DATA, 'ddragon_champion_16.6.1_en_US.json'),
  lolalytics: path.join(DATA, 'lolalytics_tierlist_emerald_plus_30d_2026-07-18.json'),
  out: path.join(REPO, 'web', 'js', 'data', 'stats.js'),
};

// The generator's role order; records and matchup tables list roles in this order.
const ROLE_ORDER = ['Jungle', 'Support', 'ADC', 'Top', 'Mid'];
const LANE_ROLE = { '': 'Top', top: 'Top', jungle: 'Jungle', mid: 'Mid', adc: 'ADC', support: 'Support' };
const MIN_ROLE_GAMES = 200;
const MIN_PAIR_GAMES = 40;
const CSV_COLUMNS = ['lane', 'patch', 'source_champion', 'source_slug', 'source_page_win_rate',
  'opponent_champion', 'opponent_slug', 'win_rate', 'games', 'url', 'scraped_at_utc'];

const HELP = `usage: node tools/build_stats/build_stats.js [--csv F] [--ddragon F] [--lolalytics F] [--patch P] [--out F]

Inputs (defaults: ../shared/data beside the repo):
  --csv         OP.GG lane matchups: lane,patch,source_champion,...,win_rate,games,url,scraped_at_utc
  --ddragon     Data Dragon champion.json
  --lolalytics  Lolalytics tier lists (lanes[].champions[].values.ban_rate)
  --patch       use only the CSV rows of this patch ("16.02"), for held-out checks; default all
  --out         output file (default web/js/data/stats.js), replaced atomically

Derivations:
  roster, key, name, title, tags, info   from Data Dragon (key as a number)
  champion names in the CSV / Lolalytics map to ids by Data Dragon name, letters only, case-insensitive
  an empty lane column is top lane
  role record [share, winRate, pickRate, games], from the rows where the champion is the source
    in that lane, both patches summed:
      games    = sum of games
      wins     = sum of round(games * win% / 100)
      winRate  = wins / games                        (4 decimals)
      pickRate = games / M                           (4 decimals)
      share    = games in the lane / games in all its lanes (3 decimals)
    M = the largest lane total of pair games, each match counted once
    lanes with fewer than ${MIN_ROLE_GAMES} games are left out (they still count in share)
  matchups[role][A] = [B, wins of A, games, C, wins of A, games, ...], one triple per pair, A < B
    by character code: per pair and patch the row whose source is A, else the reverse row
    complemented; patches summed; kept with at least ${MIN_PAIR_GAMES} games when both champions
    have a record for the role
  ban        Lolalytics ban rate / 100 (4 decimals), 0 when absent
  ddragon    the Data Dragon version; patches from the CSV ("16.02" -> "16.2"), oldest first
  generated  the last scrape date in the CSV`;

class InputError extends Error {}
const fail = (file, line, msg) => { throw new InputError(`${file}${line ? `:${line}` : ''}: ${msg}`); };

function readText(file) {
  try { return fs.readFileSync(file, 'utf8'); } catch (e) { return fail(file, 0, `cannot read (${e.code || e.message})`); }
}

function readJson(file) {
  const text = readText(file);
  try { return JSON.parse(text); } catch (e) { return fail(file, 0, `not valid JSON (${e.message})`); }
}

const letters = (name) => name.replace(/[^A-Za-z]/g, '').toLowerCase();
const round = (x, places) => { const f = 10 ** places; return Math.round(x * f) / f; };
const byCode = (a, b) => (a < b ? -1 : a > b ? 1 : 0);

// "51.19" -> 5119 (hundredths), exactly; anything else is refused.
function hundredths(text) {
  const m = /^(\d+)(?:\.(\d{1,2}))?$/.exec(text);
  if (!m) return null;
  return Number(m[1]) * 100 + Number((m[2] || '').padEnd(2, '0'));
}

function loadRoster(file) {
  const dd = readJson(file);
  if (!dd || typeof dd.data !== 'object' || typeof dd.version !== 'string') fail(file, 0, 'no "data" map or "version"');
  const champs = new Map();
  const byName = new Map();
  for (const id of Object.keys(dd.data).sort(byCode)) {
    const c = dd.data[id];
    const key = Number(c.key);
    if (!/^[A-Z][A-Za-z]*$/.test(id) || !Number.isInteger(key) || key <= 0) fail(file, 0, `bad champion entry ${JSON.stringify(id)}`);
    champs.set(id, {
      key, name: c.name, title: c.title, tags: c.tags,
      info: { attack: c.info.attack, defense: c.info.defense, magic: c.info.magic, difficulty: c.info.difficulty },
    });
    byName.set(letters(c.name), id);
  }
  return { version: dd.version, champs, byName };
}

function parseCsv(file, byName) {
  const lines = readText(file).split(/\r?\n/);
  const header = lines[0].split(',');
  if (header.join(',') !== CSV_COLUMNS.join(',')) fail(file, 1, `unexpected header, want ${CSV_COLUMNS.join(',')}`);
  const rows = [];
  for (let i = 1; i < lines.length; i++) {
    const line = lines[i];
    if (line === '' && i === lines.length - 1) break;
    const f = line.split(',');
    const n = i + 1;
    if (f.length !== CSV_COLUMNS.length) fail(file, n, `expected ${CSV_COLUMNS.length} fields, found ${f.length}`);
    const [lane, patch, source, , , opponent, , winRate, games, , scraped] = f;
    const role = LANE_ROLE[lane];
    if (!role) fail(file, n, `unknown lane ${JSON.stringify(lane)}`);
    if (!/^\d+\.\d+$/.test(patch)) fail(file, n, `bad patch ${JSON.stringify(patch)}`);
    const a = byName.get(letters(source));
    const b = byName.get(letters(opponent));
    if (!a) fail(file, n, `unknown champion ${JSON.stringify(source)}`);
    if (!b) fail(file, n, `unknown champion ${JSON.stringify(opponent)}`);
    const w = hundredths(winRate);
    if (w === null || w > 10000) fail(file, n, `bad win rate ${JSON.stringify(winRate)}`);
    if (!/^\d+$/.test(games)) fail(file, n, `bad games ${JSON.stringify(games)}`);
    const g = Number(games);
    if (!/^\d{4}-\d{2}-\d{2}/.test(scraped)) fail(file, n, `bad scrape time ${JSON.stringify(scraped)}`);
    // round(games * win% / 100), half up, in integers
    const wins = Math.floor((g * w + 5000) / 10000);
    rows.push({ role, patch, a, b, games: g, wins, date: scraped.slice(0, 10) });
  }
  return rows;
}

function loadBans(file, byName) {
  const data = readJson(file);
  if (!data || !Array.isArray(data.lanes)) fail(file, 0, 'no "lanes" list');
  const bans = new Map();
  for (const lane of data.lanes) {
    for (const c of lane.champions || []) {
      const id = byName.get(letters(String(c.name)));
      if (!id) continue; // newer than the Data Dragon list
      const v = c.values && c.values.ban_rate && c.values.ban_rate.value;
      if (typeof v !== 'number' || !(v >= 0)) fail(file, 0, `bad ban rate for ${JSON.stringify(c.name)}`);
      if (!bans.has(id)) bans.set(id, round(v / 100, 4));
    }
  }
  return bans;
}

const patchName = (p) => { const [major, minor] = p.split('.'); return `${Number(major)}.${Number(minor)}`; };

function build({ csv, ddragon, lolalytics, patch }) {
  const roster = loadRoster(ddragon);
  let rows = parseCsv(csv, roster.byName);
  if (patch) {
    rows = rows.filter((r) => r.patch === patch);
    if (!rows.length) fail(csv, 0, `no rows of patch ${JSON.stringify(patch)}`);
  }
  const bans = loadBans(lolalytics, roster.byName);

  // Per champion and role: games and wins as the source champion.
  const own = new Map(); // id -> role -> {games, wins}
  // Per role and unordered pair: per patch, the row in the lesser id's direction if any.
  const pairs = new Map(); // role -> "A|B" -> patch -> {wins, games, direct}
  for (const r of rows) {
    const roles = own.get(r.a) || own.set(r.a, new Map()).get(r.a);
    const rec = roles.get(r.role) || roles.set(r.role, { games: 0, wins: 0 }).get(r.role);
    rec.games += r.games;
    rec.wins += r.wins;

    if (r.a === r.b) continue;
    const direct = byCode(r.a, r.b) < 0;
    const [lo, hi] = direct ? [r.a, r.b] : [r.b, r.a];
    const table = pairs.get(r.role) || pairs.set(r.role, new Map()).get(r.role);
    const key = `${lo}|${hi}`;
    const perPatch = table.get(key) || table.set(key, new Map()).get(key);
    const seen = perPatch.get(r.patch);
    if (seen && seen.direct) continue;
    if (direct || !seen) perPatch.set(r.patch, { wins: direct ? r.wins : r.games - r.wins, games: r.games, direct });
  }

  // Pair totals per role, each match once; M is the largest.
  const pairSums = new Map(); // role -> Map(key -> [wins, games])
  let matches = 0;
  for (const [role, table] of pairs) {
    const sums = new Map();
    let total = 0;
    for (const [key, perPatch] of table) {
      let w = 0, g = 0;
      for (const v of perPatch.values()) { w += v.wins; g += v.games; }
      sums.set(key, [w, g]);
      total += g;
    }
    pairSums.set(role, sums);
    matches = Math.max(matches, total);
  }

  const champs = {};
  for (const [id, c] of roster.champs) {
    const roles = own.get(id) || new Map();
    let all = 0;
    for (const v of roles.values()) all += v.games;
    const out = {};
    for (const role of ROLE_ORDER) {
      const v = roles.get(role);
      if (!v || v.games < MIN_ROLE_GAMES) continue;
      out[role] = [round(v.games / all, 3), round(v.wins / v.games, 4), round(v.games / matches, 4), v.games];
    }
    champs[id] = { key: c.key, name: c.name, title: c.title, tags: c.tags, info: c.info, roles: out, ban: bans.get(id) || 0 };
  }

  const matchups = {};
  for (const role of ROLE_ORDER) {
    const table = {};
    const sums = pairSums.get(role) || new Map();
    const keys = [...sums.keys()].sort(byCode);
    for (const key of keys) {
      const [a, b] = key.split('|');
      const [w, g] = sums.get(key);
      if (g < MIN_PAIR_GAMES || !champs[a].roles[role] || !champs[b].roles[role]) continue;
      (table[a] || (table[a] = [])).push(b, w, g);
    }
    const sorted = {};
    for (const a of Object.keys(table).sort(byCode)) sorted[a] = table[a];
    matchups[role] = sorted;
  }

  const patches = [...new Set(rows.map((r) => r.patch))].sort((x, y) => {
    const [a1, a2] = x.split('.').map(Number); const [b1, b2] = y.split('.').map(Number);
    return a1 - b1 || a2 - b2;
  }).map(patchName);
  const generated = rows.reduce((d, r) => (r.date > d ? r.date : d), '');

  return {
    ddragon: roster.version,
    patches,
    rank: 'emerald_plus',
    source: 'OP.GG + Lolalytics ranked solo/duo, world',
    generated,
    champs,
    matchups,
  };
}

// JSON text as the body of a single-quoted JS string literal. Line and paragraph separators are
// escaped too, although JSON.stringify leaves them as they are.
const quoted = (json) => json.replace(/[\\'\u2028\u2029]/g, (ch) => (ch === '\\' || ch === "'" ? `\\${ch}` : `\\u${ch.charCodeAt(0).toString(16)}`));

// The statistics as the argument of JSON.parse: a page parses a JSON string several times faster
// than the same data as an object literal. A champion's matchups are one flat list rather than a
// map keyed by opponent: a map per champion gives every one a shape of its own, and making those
// shapes was most of the parse (16 of 18 ms in Node, against 2 ms for the lists).
function render(stats) {
  return [
    `// Generated by tools/build_stats from OP.GG lane matchups, Data Dragon ${stats.ddragon} and Lolalytics ban rates. Do not edit by hand.`,
    '// roles: { Role: [share, winRate, pickRate, games] }; matchups[role][A] = [B, A wins, games, C, A wins, games, ...] (A < B).',
    `const STATS = JSON.parse('${quoted(JSON.stringify(stats))}');`,
    '',
  ].join('\n');
}

function writeAtomically(file, text) {
  const tmp = `${file}.tmp-${process.pid}`;
  fs.writeFileSync(tmp, text);
  fs.renameSync(tmp, file);
}

function parseArgs(argv) {
  const opts = { ...DEFAULTS };
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    if (arg === '-h' || arg === '--help') return { help: true };
    const m = /^--(csv|ddragon|lolalytics|patch|out)(?:=(.*))?$/.exec(arg);
    if (!m) throw new InputError(`unknown argument ${JSON.stringify(arg)} (see --help)`);
    const value = m[2] !== undefined ? m[2] : argv[++i];
    if (value === undefined || value === '') throw new InputError(`--${m[1]} needs a ${m[1] === 'patch' ? 'patch' : 'path'}`);
    opts[m[1]] = value;
  }
  return opts;
}

function main(argv) {
  try {
    const opts = parseArgs(argv);
    if (opts.help) { console.log(HELP); return 0; }
    writeAtomically(opts.out, render(build(opts)));
    return 0;
  } catch (e) {
    if (!(e instanceof InputError)) throw e;
    console.error(`build_stats: ${e.message}`);
    return 1;
  }
}

if (require.main === module) process.exitCode = main(process.argv.slice(2));

module.exports = { build, render, main, loadRoster, parseCsv, DEFAULTS, InputError };
