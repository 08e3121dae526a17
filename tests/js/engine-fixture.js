// Small hand-written data for engine tests: each champion is one object mixing its statistics
// entry (roles, ban, tags, info, name) and its profile (cls, range, dmg, r, flags), so a test shows
// the whole case in a few lines. `profile: false` leaves the champion without a curated profile.
'use strict';
const { newPage, ratingKeys } = require('./page.js');

const RKEYS = ratingKeys();
const STAT_FIELDS = ['name', 'title', 'tags', 'info', 'roles', 'ban'];

function ratings(over = {}) {
  const r = {};
  for (const k of RKEYS) r[k] = 2;
  return Object.assign(r, over);
}

function split(id, spec, key) {
  const st = { key, name: id, title: 'the Test', tags: ['Fighter'], info: { attack: 5, defense: 5, magic: 5 }, roles: {}, ban: 0 };
  const prof = { cls: 'Skirmisher', range: 'melee', dmg: [1, 0, 0], r: ratings(), flags: '', spike: 'Lvl 6', pros: ['a', 'b', 'c'], cons: ['d', 'e', 'f'] };
  for (const [k, v] of Object.entries(spec)) {
    if (STAT_FIELDS.includes(k)) st[k] = v;
    else if (k === 'r') prof.r = ratings(v);
    else if (k !== 'profile') prof[k] = v;
  }
  return { st, prof: spec.profile === false ? null : prof };
}

// Lane data written as { role: { A: { B: [A wins, games] } } }, as the statistics file lists it:
// { role: { A: [B, A wins, games, ...] } }.
function laneRows(matchups) {
  const out = {};
  for (const [role, table] of Object.entries(matchups)) {
    out[role] = {};
    for (const [a, row] of Object.entries(table)) out[role][a] = Object.entries(row).flatMap(([b, pair]) => [b, ...pair]);
  }
  return out;
}

// Builds page data from { champs: {id: spec}, matchups, counters, synergies }, loads the engine and
// runs init(). Returns { E, page }.
function engineWith({ champs = {}, matchups = {}, counters = [], synergies = [] } = {}) {
  const stats = { ddragon: '1.0.1', patches: ['1.0'], rank: 'emerald_plus', champs: {}, matchups: laneRows(matchups) };
  const db = { champs: {} };
  let key = 1;
  for (const [id, spec] of Object.entries(champs)) {
    const { st, prof } = split(id, spec, key++);
    stats.champs[id] = st;
    if (prof) db.champs[id] = { id, ...prof };
  }
  const page = newPage();
  page.run(`const STATS = ${JSON.stringify(stats)};\n` +
    `const DB = ${JSON.stringify(db)};\n` +
    `const FAMOUS = ${JSON.stringify({ counters, synergies })};`, 'fixture.js');
  page.load('js/engine.js');
  const E = page.get('Engine');
  E.init();
  return { E, page };
}

// Engine results live in the page's realm; compare them as plain data.
const plain = (x) => JSON.parse(JSON.stringify(x));

// A draft record with manual-board slots: blue/red given as [id, role] pairs.
function draft({ side = 'blue', blue = [], red = [], ...rest } = {}) {
  const slots = (list) => list.map(([id, role]) => ({ id, role: role === undefined ? null : role }));
  return { side, blue: slots(blue), red: slots(red), ...rest };
}

module.exports = { engineWith, ratings, plain, draft, RKEYS };
