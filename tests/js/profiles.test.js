// Checks the champion profile registry and every profile script present, in page order.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { WEB, newPage, ratingKeys } = require('./page.js');

const CLASSES = ['Assassin', 'Skirmisher', 'Juggernaut', 'Diver', 'Burst', 'Battlemage', 'Artillery',
  'Marksman', 'Catcher', 'Enchanter', 'Vanguard', 'Warden', 'Specialist'];
const RATINGS = ratingKeys();
const FLAGS = ['antiAD', 'antiAD2', 'antiAP', 'antiAP2', 'antiAA', 'antiDash', 'antiDash2', 'antiProj', 'antiCC',
  'lockdown', 'knockup', 'knockupUser', 'needsPeel', 'enchanter', 'stealth', 'aa', 'globalUlt'];
const FIELDS = ['id', 'cls', 'range', 'dmg', 'r', 'flags', 'spike', 'pros', 'cons', 'kitPros', 'kitCons', 'note'];
// Kit sentences aim at 65 to 110 characters; the bounds leave a little room either side.
const KIT_MIN = 60;
const KIT_MAX = 115;
// A champion's own strengths that name a mechanic the engine or the pool search reads as a flag.
const CLAIMS = [
  [/\bglobal\b|cross-map|map-wide|anywhere on the map|whole map/i, 'globalUlt'],
  [/invisib|camouflag/i, 'stealth'],
  [/\bcleans(e|es|ing)\b|removes? (all )?crowd control|immune to crowd control/i, 'antiCC'],
  [/\bblind(s|ing)?\b|(dodges?|blocks?) (every |incoming |all )?basic attacks|attacks miss/i, 'antiAA'],
];

// The profile scripts: header line and, for the alphabetical ones, the id range [from, to).
const FILES = [
  ['profiles-1.js', 'Champion profiles A–G.', 'A', 'H'],
  ['profiles-2.js', 'Champion profiles H–M.', 'H', 'N'],
  ['profiles-3.js', 'Champion profiles N–S.', 'N', 'T'],
  ['profiles-4.js', 'Champion profiles T.', 'T', 'U'],
  ['profiles-5.js', 'Champion profiles U–V.', 'U', 'Volibear'],
  ['profiles-6.js', 'Champion profiles W–Z.', 'Volibear', '['],
  ['profiles-7.js', 'Champions released or fully reworked in 2025–2026.', null, null],
];

// Loads db.js and the profile scripts present; records which script registered which id.
function loadProfiles() {
  const page = newPage();
  page.load('js/data/db.js');
  const DB = page.get('DB');
  const def = DB.def;
  let current = null;
  const files = [];
  DB.def = (id, profile) => { current.ids.push(id); def(id, profile); };
  for (const [name, header, from, to] of FILES) {
    const rel = `js/data/${name}`;
    const file = path.join(WEB, rel);
    if (!fs.existsSync(file)) continue;
    current = { name, header, from, to, source: fs.readFileSync(file, 'utf8'), ids: [] };
    files.push(current);
    page.load(rel);
  }
  DB.def = def;
  return { DB, files };
}

const { DB, files } = loadProfiles();

const isText = (s) => typeof s === 'string' && s.length > 0 && /^[\x20-\x7e]+$/.test(s);

// Everything wrong with one profile, as readable lines.
function profileProblems(id, p) {
  const bad = [];
  const fail = (msg) => bad.push(`${id}: ${msg}`);
  if (p.id !== id) fail(`id ${p.id}`);
  const keys = Object.keys(p);
  const unknown = keys.filter((k) => !FIELDS.includes(k));
  if (unknown.length) fail(`unknown fields ${unknown}`);
  const order = FIELDS.filter((k) => keys.includes(k));
  if (keys.join() !== order.join() && !unknown.length) fail(`fields out of order: ${keys}`);

  if (!CLASSES.includes(p.cls)) fail(`cls ${p.cls}`);
  if (p.range !== 'melee' && p.range !== 'ranged') fail(`range ${p.range}`);

  const d = p.dmg;
  if (!Array.isArray(d) || d.length !== 3) fail(`dmg ${d}`);
  else {
    const steps = d.map((x) => x * 20);
    if (!steps.every((s) => typeof s === 'number' && s >= 0 && s <= 20 && Math.abs(s - Math.round(s)) < 1e-9)) {
      fail(`dmg ${d} not multiples of 0.05 from 0 to 1`);
    } else if (steps.reduce((a, s) => a + Math.round(s), 0) !== 20) fail(`dmg ${d} does not sum to 1`);
  }

  const r = p.r;
  if (!r || typeof r !== 'object') fail('no ratings');
  else {
    if (Object.keys(r).join() !== RATINGS.join()) fail(`rating keys ${Object.keys(r)}`);
    for (const k of RATINGS) {
      if (!Number.isInteger(r[k]) || r[k] < 0 || r[k] > 5) fail(`rating ${k} = ${r[k]}`);
    }
  }

  if (typeof p.flags !== 'string') fail('flags not a text');
  else if (p.flags !== '') {
    const tokens = p.flags.split(' ');
    if (tokens.some((t) => t === '')) fail(`flags "${p.flags}" not single-spaced`);
    for (const t of tokens) if (t && !FLAGS.includes(t)) fail(`unknown flag ${t}`);
    if (new Set(tokens).size !== tokens.length) fail(`repeated flag in "${p.flags}"`);
    for (const t of tokens) if (tokens.includes(`${t}2`)) fail(`both ${t} and ${t}2`);
  }

  if (!isText(p.spike) || p.spike.length < 10 || p.spike.length > 78) fail(`spike "${p.spike}"`);

  for (const k of ['pros', 'cons']) {
    if (!Array.isArray(p[k]) || p[k].length !== 3 || !p[k].every(isText)) fail(`${k} must be 3 texts`);
  }

  if (typeof p.flags === 'string') {
    const tokens = p.flags.split(' ');
    for (const s of [...(p.pros || []), ...(p.kitPros || [])]) {
      for (const [claim, flag] of CLAIMS) {
        if (claim.test(s) && !tokens.includes(flag)) fail(`"${s}" claims ${flag}, which flags lack`);
      }
    }
  }

  if (('kitPros' in p) !== ('kitCons' in p)) fail('kitPros and kitCons must come together');
  for (const k of ['kitPros', 'kitCons']) {
    if (!(k in p)) continue;
    if (!Array.isArray(p[k]) || p[k].length !== 3) { fail(`${k} must be 3 sentences`); continue; }
    for (const s of p[k]) {
      if (!isText(s) || !s.endsWith('.') || s.length < KIT_MIN || s.length > KIT_MAX) {
        fail(`${k} sentence of ${s && s.length} characters: "${s}"`);
      }
    }
  }
  if ('note' in p && !(isText(p.note) && p.note.endsWith('.') && p.note.length <= 160)) fail(`note "${p.note}"`);
  return bad;
}

test('def registers a champion and amends it field by field', () => {
  const page = newPage();
  page.load('js/data/db.js');
  const db = page.get('DB');
  assert.deepStrictEqual(Object.keys(db.champs), []);
  const r = Object.fromEntries(RATINGS.map((k) => [k, 2]));
  db.def('Aatrox', { cls: 'Juggernaut', range: 'melee', r, flags: 'knockup', spike: 'Lvl 6', pros: ['a', 'b', 'c'] });
  db.def('Aatrox', { flags: '', spike: 'Lvl 9' });
  const a = db.champs.Aatrox;
  assert.strictEqual(a.id, 'Aatrox');
  assert.strictEqual(a.cls, 'Juggernaut');
  assert.deepStrictEqual(a.pros, ['a', 'b', 'c']);
  assert.strictEqual(a.flags, '');
  assert.strictEqual(a.spike, 'Lvl 9');
  // A later ratings map replaces the whole map, not only the keys it gives.
  db.def('Aatrox', { r: { en: 5 } });
  assert.deepStrictEqual(JSON.parse(JSON.stringify(db.champs.Aatrox.r)), { en: 5 });
  // Ids that name members of plain objects are ordinary champions, not inherited values.
  db.def('Constructor', { cls: 'Warden' });
  assert.deepStrictEqual(Object.keys(db.champs.Constructor), ['id', 'cls']);
});

test('validation catches malformed profiles', () => {
  const good = {
    id: 'Zed', cls: 'Assassin', range: 'melee', dmg: [0.85, 0, 0.15],
    r: Object.fromEntries(RATINGS.map((k) => [k, 3])),
    flags: 'aa stealth', spike: 'Lvl 6 (Death Mark)', pros: ['a', 'b', 'c'], cons: ['d', 'e', 'f'],
  };
  assert.deepStrictEqual(profileProblems('Zed', good), []);
  const cases = [
    ['unknown class', { cls: 'Mage' }],
    ['damage not summing to 1', { dmg: [0.5, 0.45, 0] }],
    ['damage off the 0.05 grid', { dmg: [0.33, 0.67, 0] }],
    ['rating out of range', { r: { ...good.r, tf: 6 } }],
    ['rating missing', { r: Object.fromEntries(RATINGS.slice(1).map((k) => [k, 3])) }],
    ['ratings out of order', { r: { pe: 1, en: 1, ...good.r } }],
    ['unknown flag', { flags: 'knockup tank' }],
    ['level-1 with level-2 flag', { flags: 'antiAD antiAD2' }],
    ['double space in flags', { flags: 'aa  stealth' }],
    ['spike too long', { spike: 'x'.repeat(79) }],
    ['spike on two lines', { spike: 'Lvl 6\nand items' }],
    ['two pros', { pros: ['a', 'b'] }],
    ['kitPros without kitCons', { kitPros: ['x'.repeat(80) + '.', 'y'.repeat(80) + '.', 'z'.repeat(80) + '.'] }],
    ['misspelt field', { kitpros: [] }],
    ['global ultimate not flagged', { pros: ['Global ultimate joins every fight', 'b', 'c'] }],
    ['invisibility not flagged', { flags: 'aa', pros: ['Turns invisible to flank', 'b', 'c'] }],
    ['cleanse not flagged', { pros: ['Ultimate cleanses crowd control', 'b', 'c'] }],
    ['basic-attack dodge not flagged', { pros: ['Dodges basic attacks for a moment', 'b', 'c'] }],
    ['note on two lines', { note: 'Kit remade.\nSee patch notes.' }],
  ];
  for (const [name, change] of cases) {
    assert.notDeepStrictEqual(profileProblems('Zed', { ...good, ...change }), [], name);
  }
  const kit = (s) => [s, 'b'.repeat(80) + '.', 'c'.repeat(80) + '.'];
  const ok = kit('a'.repeat(80) + '.');
  assert.deepStrictEqual(profileProblems('Zed', { ...good, kitPros: ok, kitCons: ok }), []);
  assert.notDeepStrictEqual(profileProblems('Zed', { ...good, kitPros: kit('a'.repeat(80)), kitCons: ok }), [], 'no full stop');
  assert.notDeepStrictEqual(profileProblems('Zed', { ...good, kitPros: kit('Too short.'), kitCons: ok }), [], 'short');
});

for (const f of files) {
  test(`${f.name}: header, order and well-formed profiles`, () => {
    const first = f.source.split('\n')[0];
    assert.strictEqual(first, `// ${f.header} See db.js for the field reference.`);
    assert.ok(f.ids.length > 0, 'registers no champion');
    // One written call per registration: profiles are written out, not generated.
    assert.strictEqual((f.source.match(/\bDB\.def\("/g) || []).length, f.ids.length);
    const bad = [];
    for (const id of f.ids) {
      if (!/^[A-Z][A-Za-z]*$/.test(id)) bad.push(`${id}: not a champion id`);
      if (f.from !== null && !(id >= f.from && id < f.to)) bad.push(`${id}: does not belong in ${f.name}`);
    }
    if (f.from !== null) {
      for (let i = 1; i < f.ids.length; i++) {
        if (!(f.ids[i - 1] < f.ids[i])) bad.push(`${f.ids[i]}: out of order after ${f.ids[i - 1]}`);
      }
    }
    for (const id of new Set(f.ids)) bad.push(...profileProblems(id, DB.champs[id]));
    assert.deepStrictEqual(bad, []);
  });
}

test('each champion is registered once and no sentence repeats across the knowledge base', () => {
  const where = new Map();
  const repeated = [];
  for (const f of files) {
    for (const id of f.ids) {
      if (where.has(id)) repeated.push(`${id}: in ${where.get(id)} and ${f.name}`);
      else where.set(id, f.name);
    }
  }
  const seen = new Map();
  for (const p of Object.values(DB.champs)) {
    for (const k of ['pros', 'cons', 'kitPros', 'kitCons']) {
      for (const s of p[k] || []) {
        const norm = String(s).toLowerCase().replace(/[.\s]+$/, '');
        if (seen.has(norm)) repeated.push(`"${s}": ${seen.get(norm)} and ${p.id}.${k}`);
        else seen.set(norm, `${p.id}.${k}`);
      }
    }
  }
  assert.deepStrictEqual(repeated, []);
});

// Champions of the statistics without a curated profile: the engine estimates theirs and the
// drawer says so. Each stays out until someone who knows the current kit writes it.
const UNPROFILED = {};

test('every champion of the statistics has a profile, except the listed ones', () => {
  const page = newPage();
  page.load('js/data/stats.js');
  const STATS = page.get('STATS');
  const stats = Object.keys(STATS.champs);
  const missing = stats.filter((id) => !Object.hasOwn(DB.champs, id));
  assert.deepStrictEqual(missing, Object.keys(UNPROFILED).filter((id) => stats.includes(id)));
  for (const id of Object.keys(UNPROFILED)) assert.ok(!Object.hasOwn(DB.champs, id), `${id} now has a profile: drop it from the list`);
  const newChamps = new Set((files.find((f) => f.name === 'profiles-7.js') || { ids: [] }).ids);
  const strays = Object.keys(DB.champs).filter((id) => !stats.includes(id) && !newChamps.has(id));
  assert.deepStrictEqual(strays, [], 'profiles for champions the statistics do not hold');
});

// Data Dragon's attack range says which champions attack from range; a profile that disagrees is a
// champion whose form or level changes its reach, or a mistake.
const DDRAGON = path.join(__dirname, '..', '..', '..', 'shared', 'data', 'ddragon_champion_16.6.1_en_US.json');
const FORM_CHANGERS = {
  Gnar: 'Mini Gnar throws his boomerang from range; Data Dragon gives Mega Gnar\'s melee reach',
  Jayce: 'Mercury Cannon attacks from range; Data Dragon gives the hammer\'s melee reach',
  Kayle: 'her attacks reach range from level 6; Data Dragon gives her level-1 melee reach',
};

test('profile reach agrees with Data Dragon attack range, except the form changers', { skip: !fs.existsSync(DDRAGON) && 'no ../shared/data beside the repo' }, () => {
  const dd = JSON.parse(fs.readFileSync(DDRAGON, 'utf8')).data;
  const disagree = Object.values(DB.champs)
    .filter((p) => dd[p.id] && (dd[p.id].stats.attackrange > 250) !== (p.range === 'ranged'))
    .map((p) => `${p.id}: ${p.range}, attack range ${dd[p.id].stats.attackrange}`);
  assert.deepStrictEqual(disagree.map((line) => line.split(':')[0]).sort(), Object.keys(FORM_CHANGERS).sort(), disagree.join('\n'));
});
