// Page start in headless Chromium, served by the real executable: main-thread time of running the
// page's scripts as the browser reports it, each load in a fresh browser (no compiled code or
// locale data left from an earlier load). boot.js holds init, the first advice and the first paint's
// markup. Figures are medians; a benchmark, not a test.
// Run: node bench/page-start.js [loads]
'use strict';
const { setup } = require('../tests/browser/harness');

const LOADS = Number(process.argv[2]) || 7;
const MID_DRAFT = '#ranked.12.Aatrox,,,,.,Zed,,,.Yasuo,Yone,Darius,Garen,Teemo.Lux,Jinx,Thresh,LeeSin,Vayne';
const GROUPS = [['data and engine', /\/js\/(data\/|engine\.js)/], ['interface scripts', /\/js\/(live\.js|app\/(?!boot))/],
  ['boot.js: init, first advice, first paint', /\/js\/app\/boot\.js/]];

(async () => {
  const runs = [];
  for (let i = 0; i < LOADS; i++) {
    const env = await setup({ width: 1366, height: 768 });
    try {
      const browser = env.context.browser();
      const page = await env.context.newPage();
      await browser.startTracing(page, { categories: ['devtools.timeline'] });
      await page.goto(env.base + MID_DRAFT);
      await page.waitForSelector('#advice .rec');
      const events = JSON.parse((await browser.stopTracing()).toString()).traceEvents;
      const ms = GROUPS.map(() => 0);
      for (const e of events) {
        const url = e.name === 'EvaluateScript' && e.dur && e.args.data ? e.args.data.url || '' : '';
        GROUPS.forEach(([, re], g) => { if (re.test(url)) ms[g] += e.dur / 1000; });
      }
      runs.push(ms);
    } finally {
      await env.close();
    }
  }
  const median = xs => xs.sort((a, b) => a - b)[xs.length >> 1];
  console.log(`page start in Chromium, main-thread ms in ${LOADS} fresh browsers: median (range)`);
  GROUPS.forEach(([name], g) => {
    const xs = runs.map(r => r[g]);
    console.log(`  ${name.padEnd(42)} ${median([...xs]).toFixed(1)} (${Math.min(...xs).toFixed(1)}-${Math.max(...xs).toFixed(1)})`);
  });
  const all = runs.map(r => r.reduce((a, b) => a + b, 0));
  console.log(`  ${'all scripts'.padEnd(42)} ${median([...all]).toFixed(1)} (${Math.min(...all).toFixed(1)}-${Math.max(...all).toFixed(1)})`);
})();
