// Laptop and small windows, the numbers a player reads, and the teams tab's win estimate, in a real browser.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage, openManual, listsWritten, shot } = require('./harness');

let env;
let page;
usePage((e, p) => { env = e; page = p; }, { width: 1366, height: 768 });

// Ranked, blue to pick second (step 13): blue Aatrox top and Vi jungle, red Zed jungle, ten bans.
const MID_DRAFT = '#ranked.13.Aatrox,Vi,,,.,Zed,,,.Yasuo,Yone,Darius,Garen,Teemo.Lux,Jinx,Thresh,LeeSin,Vayne';
// Nine picks: red's support still open.
const LATE_DRAFT = '#ranked.19.Aatrox,Vi,Ahri,Jinx,Thresh.Garen,Zed,Syndra,Caitlyn,.Yasuo,Yone,Darius,Sett,Teemo.Lux,Kaisa,Nami,LeeSin,Vayne';

// Elements of `sel` wholly inside the scrolling box `box`.
const whollyShown = (box, sel) => page.evaluate(([box, sel]) => {
  const b = document.querySelector(box).getBoundingClientRect();
  return [...document.querySelectorAll(sel)].filter(el => {
    const r = el.getBoundingClientRect();
    return r.height > 0 && r.top >= b.top - 0.5 && r.bottom <= b.bottom + 0.5;
  }).length;
}, [box, sel]);

// What a window of this size hides or cuts: sideways scrolling, the order switch, clipped win rates.
const cuts = () => page.evaluate(() => {
  const doc = document.documentElement;
  const seg = document.querySelector('.topbar .seg.manual-only').getBoundingClientRect();
  const clipped = [...document.querySelectorAll('.lane-top b, .lane-top .role')]
    .filter(el => el.scrollWidth > el.clientWidth + 0.5 || el.getBoundingClientRect().right > el.closest('.lane').getBoundingClientRect().right + 0.5)
    .map(el => el.textContent);
  return {
    sideways: doc.scrollWidth > doc.clientWidth,
    order: seg.width > 0 && seg.right <= doc.clientWidth ? [...document.querySelectorAll('[data-seq]')].map(b => b.textContent) : [],
    rates: [...document.querySelectorAll('.lane-top b')].map(b => b.textContent),
    clipped,
  };
});

test('at 1366×768 the compact board leaves room for four advice cards and 40 champions', async () => {
  await openManual(page, env.base, MID_DRAFT);
  assert.equal(await page.evaluate(() => document.querySelector('.slot .portrait').getBoundingClientRect().width), 30, 'compact slots');
  assert.ok(await whollyShown('#advice', '#advice > .rec') >= 4, 'four cards');
  assert.ok(await whollyShown('#grid', '#grid .champ') >= 40, '40 champions');
  assert.equal(await page.textContent('#advice .scale-note'),
    'Score 50 = an average pick in this draft. Parts are win-rate points: +1.0 ≈ one more win in 100 games.');
  const look = await cuts();
  assert.deepEqual([look.sideways, look.order, look.clipped], [false, ['Ranked', 'Tournament', 'Free'], []]);
  await shot(page, 'layout-1366-picks');

  // 1280×720 keeps everything on one screen too; a tall window gets the full-size board back.
  await page.setViewportSize({ width: 1280, height: 720 });
  assert.ok(await whollyShown('#advice', '#advice > .rec') >= 3);
  assert.ok(await whollyShown('#grid', '#grid .champ') >= 30);
  await page.setViewportSize({ width: 1500, height: 960 });
  assert.equal(await page.evaluate(() => document.querySelector('.slot .portrait').getBoundingClientRect().width), 44);
  await page.setViewportSize({ width: 1366, height: 768 });
});

test('down to 800×600 and below nothing is cut: order switch, lane win rates, no sideways scroll', async () => {
  await openManual(page, env.base, LATE_DRAFT);
  for (const [width, height] of [[1100, 700], [800, 600], [700, 600], [420, 700], [360, 640]]) {
    await page.setViewportSize({ width, height });
    const look = await cuts();
    assert.equal(look.sideways, false, `${width}: sideways scroll`);
    assert.deepEqual(look.order, ['Ranked', 'Tournament', 'Free'], `${width}: order switch`);
    assert.deepEqual(look.rates, ['50.4%', '49.6%', '49.9%', '50.1%', '50.7%', '49.3%', '51.8%', '48.2%'], `${width}: rates`);
    assert.deepEqual(look.clipped, [], `${width}: clipped`);
    if (width === 800) await shot(page, 'layout-800x600');
  }
  await page.setViewportSize({ width: 1366, height: 768 });
});

test('numbers in words and colour: lane win rates, "vs avg", threat details, the ban scale', async () => {
  await openManual(page, env.base, LATE_DRAFT);
  await page.click('[data-tab="bans"]');
  await listsWritten(page);
  const cards = (await page.$$('#advice > .rec')).length;
  assert.equal(cards, 20);
  assert.equal(await page.$$eval('#advice > .rec .meter.threat', els => els.length), 20, 'a threat bar per card');
  assert.match(await page.textContent('#advice .scale-note'), /^Threat = the win-rate points they would gain over an average pick.*The bar runs from 0 to 10\.$/);
  // Threat details are words, not the engine's internal units.
  await page.click('#advice > .rec >> nth=0 >> [data-expand]');
  const details = await page.$$eval('#advice .breakdown small', els => els.map(el => el.textContent));
  assert.equal(details.some(d => /\b(vs typical|Enemy (dive|engage|CC|frontline|mobility|auto-attack))\b/.test(d)), false, details.join('\n'));
  await page.click('#advice > .rec >> nth=0 >> [data-expand]');
  await shot(page, 'layout-1366-bans');

  // Red picks its support against Thresh: a lane win rate shows in the colour of who wins the lane,
  // whatever its part's sign, and the part says it is measured against the champion's average.
  await page.click('[data-tab="picks"]');
  for (let i = 0; i < 3; i++) await page.click(`#advice > .rec >> nth=${i} >> [data-expand]`);
  const lanes = await page.$$eval('#advice .rec .wr', els => els.map(el => [el.className, parseFloat(el.textContent),
    el.closest('.reason') ? el.closest('.reason').textContent : el.closest('.bd-item').textContent]));
  assert.ok(lanes.length >= 3, JSON.stringify(lanes));
  for (const [cls, wr, text] of lanes) {
    assert.equal(cls, wr > 50 ? 'wr win' : wr < 50 ? 'wr lose' : 'wr ', text);
    assert.match(text, /vs avg$|this lane against .+'s average/, text);
  }
  for (let i = 0; i < 3; i++) await page.click(`#advice > .rec >> nth=${i} >> [data-expand]`);
});

test('the teams tab: the win estimate, its parts and what is known; bar values; a labelled curve', async () => {
  await openManual(page, env.base, LATE_DRAFT);
  await page.click('[data-tab="teams"]');
  const win = await page.evaluate(() => Engine.winEstimate(model().draft));
  const blue = Math.round(win.blue * 100);
  assert.equal(await page.textContent('#advice .win-head'), `Blue ${blue}% · Red ${100 - blue}%`);
  assert.match(await page.textContent('#advice .win-verdict'), /9 of 10 picks known, the rest counted as average picks\.$/);
  assert.deepEqual(await page.$$eval('#advice .win-part > div', els => els.map(el => el.firstChild.textContent)),
    ['Champion strength in role', 'Lanes', 'Composition']);
  // Each team level shows its value beside its bar, 0 to 10.
  const levels = await page.$$eval('#advice .team-card.blue .statbars', els => [...els[0].children].map(el => el.textContent));
  assert.equal(levels.length, 24);
  assert.ok(levels.filter((_, i) => i % 3 === 2).every(v => /^(10|\d)$/.test(v)), levels.join(','));
  assert.deepEqual(await page.$$eval('.curve-card svg text', els => els.map(el => el.textContent)),
    ['Early', 'Mid', 'Late', 'Strong', 'Average', 'Weak']);
  await shot(page, 'layout-1366-teams');

  // Verdicts by how far the estimate leans, read from the model the tab draws.
  const cases = [[0.5, 0, 'Even draft: neither side has a clear edge.', 'Blue 50% · Red 50%'],
    [0.54, 6, 'Blue is favoured.', 'Blue 54% · Red 46%'], [0.47, 10, 'Slight edge to Red.', 'Blue 47% · Red 53%'],
    [0.12, 10, 'Red is clearly favoured.', 'Blue 12% · Red 88%']];
  for (const [p, known, verdict, head] of cases) {
    const got = await page.evaluate(([p, known]) => {
      const real = Engine.winEstimate;
      Engine.winEstimate = () => ({ blue: p, red: 1 - p, points: 0, known, parts: [{ group: 'lanes', value: -1.26, label: 'Lanes', detail: '' }] });
      try {
        render();
      } finally {
        Engine.winEstimate = real;
      }
      return [document.querySelector('.win-head').textContent, document.querySelector('.win-verdict').textContent,
        document.querySelector('.win-part b').textContent];
    }, [p, known]);
    assert.deepEqual(got, [head, `${verdict} ${known} of 10 picks known${known < 10 ? ', the rest counted as average picks' : ''}.`, 'Red +1.3']);
  }
  await page.evaluate(() => render());
});

test('the app window fits the screen it opens on, once per window', async () => {
  await openManual(page, env.base);
  const cases = [
    // screen (available area), window, what the page asks for
    ['a laptop screen grows the small default window', { availWidth: 1366, availHeight: 728 }, [1280, 720], { width: 1366, height: 728, left: 0, top: 0 }],
    ['a large screen gets the full size, centred', { availWidth: 1920, availHeight: 1040, availLeft: 0, availTop: 0 }, [1280, 720], { width: 1500, height: 960, left: 210, top: 40 }],
    ['a second screen to the left', { availWidth: 1280, availHeight: 984, availLeft: -1280, availTop: 0 }, [1280, 720], { width: 1280, height: 960, left: -1280, top: 12 }],
    ['a window already the size it wants stays', { availWidth: 1920, availHeight: 1040 }, [1500, 960], null],
  ];
  for (const [name, screen, [outerWidth, outerHeight], want] of cases) {
    const got = await page.evaluate(([screen, outerWidth, outerHeight]) => {
      const calls = [];
      const store = new Map();
      const win = {
        screen, outerWidth, outerHeight,
        sessionStorage: { getItem: k => store.get(k) || null, setItem: (k, v) => store.set(k, v) },
        resizeTo: (w, h) => calls.push(['resize', w, h]),
        moveTo: (x, y) => calls.push(['move', x, y]),
      };
      const first = fitWindow(win);
      const again = fitWindow(win); // a reload in the same window keeps what the player chose
      return { first, again, calls };
    }, [screen, outerWidth, outerHeight]);
    assert.deepEqual(got.first, want, name);
    assert.equal(got.again, null, name);
    assert.deepEqual(got.calls, want ? [['resize', want.width, want.height], ['move', want.left, want.top]] : [], name);
  }
  // Without storage the window is left alone.
  assert.equal(await page.evaluate(() => fitWindow({ sessionStorage: { getItem() { throw new Error('denied'); } }, screen: {} })), null);
});
