// Cost of one full page redraw (`render`) in headless Chromium, served by the real executable
// (or QORV_URL). Each figure is the median of repeated redraws of a mid-draft; "with layout"
// adds the style and layout work the browser does before it can paint the new page; the cards a
// redraw leaves for after the paint are timed in their own column.
// Run: node bench/render.js
'use strict';
const { setup, openManual } = require('../tests/browser/harness');

const MID_DRAFT = '#ranked.12.Aatrox,,,,.,Zed,,,.Yasuo,Yone,Darius,Garen,Teemo.Lux,Jinx,Thresh,LeeSin,Vayne';
const RUNS = 41;

(async () => {
  const env = await setup();
  try {
    const page = await env.context.newPage();
    await openManual(page, env.base, MID_DRAFT);
    const rows = await page.evaluate(runs => {
      const median = xs => xs.sort((a, b) => a - b)[xs.length >> 1];
      // A redraw writes a long list's first screen; the rest follows after the paint
      // (`writeLater`), timed here as its own column, with its layout, before the next redraw.
      const measure = (prepare, work) => {
        const js = [];
        const all = [];
        const rest = [];
        for (let i = 0; i < runs; i++) {
          prepare(i);
          const t0 = performance.now();
          work();
          const t1 = performance.now();
          void document.body.offsetHeight; // style and layout of the new markup
          const t2 = performance.now();
          writeLater();
          void document.body.offsetHeight;
          const t3 = performance.now();
          js.push(t1 - t0);
          all.push(t2 - t0);
          rest.push(t3 - t2);
        }
        return [median(js).toFixed(1), median(all).toFixed(1), median(rest).toFixed(1)];
      };
      // Every redraw sees a changed draft, so no view can be skipped: toggle one pick. Red's own
      // top pick also moves the advised role (top, jungle), so every advice card is new.
      const toggle = i => { S.picks.red[0] = i % 2 ? 'Ornn' : null; };
      const out = [];
      for (const tab of ['picks', 'bans', 'teams']) {
        S.tab = tab;
        S.tabPinned = true;
        out.push([`render, ${tab} tab`, ...measure(toggle, render)]);
      }
      // An enemy pick: red's top list stays, its scores and order move.
      S.tab = 'picks';
      S.picks.red[0] = null;
      out.push(['render, picks tab, enemy pick', ...measure(i => { S.picks.blue[1] = i % 2 ? 'Sejuani' : null; }, render)]);
      S.picks.blue[1] = null;
      render();
      out.push(['pointer preview frame', ...measure(i => { S.previewId = i % 2 ? 'Ornn' : 'Malphite'; }, drawPreview)]);
      return out;
    }, RUNS);
    console.log(`median of ${RUNS} redraws, mid-draft (red to pick, 1 v 1 picks, 10 bans)`);
    console.log('| view | script | with layout | rest of the list after the paint |\n|---|---|---|---|');
    for (const [name, js, all, rest] of rows) console.log(`| ${name} | ${js} ms | ${all} ms | ${rest} ms |`);
  } finally {
    await env.close();
  }
})();
