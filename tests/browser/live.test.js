// Live mode against the executable's demo champ select, and the page without the desktop app.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { setup, shot } = require('./harness');

let env;
let page;

before(async () => {
  env = await setup({ args: ['-demo'] });
  page = await env.context.newPage();
});
after(async () => {
  assert.deepEqual(env.errors, [], 'no uncaught errors on the page');
  await env.close();
});

test('served by the demo app, the page follows the champ select read-only', async () => {
  await page.goto(env.base);
  await page.waitForFunction(() => S.mode === 'live' && liveDraft && liveDraft.turn, null, { timeout: 20000 });
  assert.equal(await page.isEnabled('#live-btn'), true);
  assert.equal(await page.isHidden('#download'), true);
  assert.equal(await page.$eval('.manual-only', el => getComputedStyle(el).visibility), 'hidden');
  assert.equal(await page.getAttribute('#live-dot', 'class'), 'dot on');
  assert.equal(await page.isVisible('#you-blue'), true);
  assert.equal(await page.isHidden('#you-red'), true);
  assert.match(await page.textContent('#turnbar'), /^Demo(Your turn|Ally|Enemy) (pick|ban)You are Blue side, Mid(\d+s)?$/);
  assert.equal(await page.textContent('#rows .slot.mine .you'), 'You');
  // Nothing on the page changes the live draft.
  assert.deepEqual(await page.$$eval('[data-act], [data-target], [data-clear], [data-drag], [data-advise]', els => els.length), 0);
  await shot(page, 'live-demo');
  const id = await page.$eval('#grid .champ:not(.taken)', el => el.dataset.champ);
  await page.click(`[data-champ="${id}"]`);
  assert.equal(await page.isVisible('#drawer'), true);
  assert.equal(await page.$('#drawer-body [data-act]'), null);
  await page.click('#drawer-close');

  // Back to manual during the champ select: later session updates do not switch back.
  await page.click('[data-mode="manual"]');
  const sessions = await page.evaluate(() => new Promise(resolve => {
    let n = 0;
    Live.on(() => { n++; });
    setTimeout(() => resolve(n), 3000);
  }));
  assert.equal(sessions > 0, true, 'the demo kept sending updates');
  assert.equal(await page.evaluate(() => S.mode), 'manual');
  assert.equal(await page.textContent('#turnbar .turn-now'), 'Blue ban');
  await page.click('[data-mode="live"]');
  assert.equal(await page.evaluate(() => S.mode), 'live');
});

test('without the desktop app the page is a manual drafter', async () => {
  const plain = await env.context.newPage();
  await plain.route('**/api/status', route => route.fulfill({ status: 404, body: 'not found' }));
  await plain.goto(env.base);
  await plain.waitForFunction(() => document.querySelector('#live-btn').disabled);
  assert.equal(await plain.getAttribute('#live-btn', 'title'), 'Run the lol.qorv desktop app to read your League Client');
  assert.equal(await plain.isVisible('#download'), true);
  assert.equal(await plain.$eval('.manual-only', el => getComputedStyle(el).visibility), 'visible');
  await plain.evaluate(() => setMode('live'));
  assert.equal(await plain.evaluate(() => S.mode), 'manual');
  await plain.close();
});
