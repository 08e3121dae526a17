'use strict';
const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { WEB, newPage } = require('./page.js');

const FILE = path.join(WEB, 'js', 'data', 'famous.js');
const text = fs.readFileSync(FILE, 'utf8');
const page = newPage();
page.load('js/data/stats.js');
page.load('js/data/famous.js');
const FAMOUS = page.get('FAMOUS');
const STATS = page.get('STATS');

const GROUPS = [
  'Anti-AD / anti-auto-attack tanks and duelists',
  'Dash, mobility and stealth answers',
  'Point-and-click lockdown vs. assassins and hypercarries',
  'Bot lane',
];

function checkEntry(kind, e) {
  const where = `${kind} ${JSON.stringify(e)}`;
  assert.ok(Array.isArray(e) && e.length === 4, `${where}: four values`);
  const [a, b, strength, why] = e;
  for (const id of [a, b]) assert.ok(Object.hasOwn(STATS.champs, id), `${where}: ${id} is not a champion of the statistics`);
  assert.notStrictEqual(a, b, `${where}: a champion against itself`);
  assert.ok([1, 2, 3].includes(strength), `${where}: strength 1-3`);
  assert.strictEqual(typeof why, 'string');
  assert.ok(why.length >= 9 && why.length <= 66, `${where}: why is ${why.length} characters`);
  assert.ok(!/[.\s]$/.test(why) && !/^\s/.test(why), `${where}: no closing full stop or spaces`);
}

test('header: seven comment lines naming both entry forms, then a blank line', () => {
  const lines = text.split('\n');
  assert.ok(lines.slice(0, 7).every((l) => l.startsWith('//')), 'seven comment lines');
  assert.strictEqual(lines[7], '');
  assert.match(lines.slice(0, 7).join('\n'), /counters: {2}\[counter, victim, strength 1-3, why\]/);
  assert.match(lines.slice(0, 7).join('\n'), /synergies: \[champion A, champion B, strength 1-3, why\]/);
});

test('counters: form, ids, no pair twice or both ways, group comments in order', () => {
  for (const e of FAMOUS.counters) checkEntry('counter', e);
  const seen = new Set();
  for (const [a, b] of FAMOUS.counters) {
    assert.ok(!seen.has(`${a}>${b}`), `${a} over ${b} written twice`);
    assert.ok(!seen.has(`${b}>${a}`), `${a} and ${b} written both ways`);
    seen.add(`${a}>${b}`);
  }
  const body = text.slice(text.indexOf('  counters: ['), text.indexOf('  synergies: ['));
  const comments = [...body.matchAll(/^\s*\/\/ (.*)$/gm)].map((m) => m[1]);
  assert.deepStrictEqual(comments, GROUPS);
  // every group holds entries
  const parts = body.split(/^\s*\/\/ .*$/m).slice(1);
  for (const [i, part] of parts.entries()) assert.match(part, /\["/, `group "${GROUPS[i]}" is empty`);
});

test('synergies: form, ids, each pair written once, first champions kept together', () => {
  for (const e of FAMOUS.synergies) checkEntry('synergy', e);
  const seen = new Set();
  for (const [a, b] of FAMOUS.synergies) {
    const key = [a, b].sort().join('+');
    assert.ok(!seen.has(key), `synergy ${a} + ${b} written twice`);
    seen.add(key);
  }
  const firsts = FAMOUS.synergies.map((e) => e[0]);
  const closed = new Set();
  firsts.forEach((id, i) => {
    if (i > 0 && firsts[i - 1] !== id) closed.add(firsts[i - 1]);
    assert.ok(!closed.has(id), `${id}'s synergies are not kept together`);
  });
  assert.doesNotMatch(text.slice(text.indexOf('  synergies: [')), /^\s*\/\//m, 'no comments in synergies');
});

test('one entry per line', () => {
  const entryLines = text.split('\n').filter((l) => /^\s*\["/.test(l));
  assert.strictEqual(entryLines.length, FAMOUS.counters.length + FAMOUS.synergies.length);
  for (const l of entryLines) assert.match(l, /^ {4}\["[A-Za-z]+", "[A-Za-z]+", [123], "[^"]+"\],$/);
});
