// Browser test harness: starts the real executable on a free loopback port and drives the page
// in Debian's Chromium through playwright-core. One browser per test file; pages are reused.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { before, after } = require('node:test');
const assert = require('node:assert/strict');
const { chromium } = require('playwright-core');

const ROOT = path.join(__dirname, '..', '..');
const EXE = path.join(ROOT, 'build', 'lol-qorv');
const SHOTS = path.join(__dirname, 'screenshots');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
// The static-data CDN is unreachable here; tests that need it answer its requests themselves.
const CDN = 'https://ddragon.leagueoflegends.com/**';

// Starts `lol-qorv -no-window -port 0` (plus `args`) and reads the page address from its start-up
// log line. QORV_URL points the tests at a page that is already being served instead.
function startServer(args = []) {
  if (process.env.QORV_URL && !args.length) return Promise.resolve({ base: process.env.QORV_URL, stop: async () => {} });
  return new Promise((resolve, reject) => {
    const proc = spawn(process.env.QORV_EXE || EXE, ['-no-window', '-port', '0', ...args], { stdio: ['ignore', 'ignore', 'pipe'] });
    let log = '';
    const timer = setTimeout(() => fail(new Error(`no start-up line from ${EXE} within 10 s:\n${log}`)), 10000);
    function fail(err) {
      clearTimeout(timer);
      proc.kill();
      reject(err);
    }
    proc.on('error', fail);
    proc.on('exit', code => fail(new Error(`${EXE} exited with ${code}:\n${log}`)));
    proc.stderr.setEncoding('utf8');
    proc.stderr.on('data', chunk => {
      log += chunk;
      const m = /lol\.qorv \S+ on (http:\/\/127\.0\.0\.1:\d+\/)/.exec(log);
      if (!m) return;
      clearTimeout(timer);
      proc.removeAllListeners('exit');
      resolve({
        base: m[1],
        stop: () => new Promise(done => {
          if (proc.exitCode !== null) return done();
          proc.once('exit', done);
          proc.kill();
        }),
      });
    });
  });
}

// One server, one browser and one context for a test file.
async function setup({ width = 1440, height = 900, args = [] } = {}) {
  const server = await startServer(args);
  const browser = await chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const context = await browser.newContext({ viewport: { width, height }, locale: 'en-US' });
  await context.route(CDN, route => route.abort());
  // Every page load starts without the mode, side and role a previous test left remembered.
  await context.addInitScript(() => {
    try { localStorage.removeItem('qorv.prefs'); } catch { /* no storage */ }
  });
  const errors = [];
  context.on('weberror', err => errors.push(String(err.error())));
  return {
    base: server.base,
    browser,
    context,
    // Uncaught page errors seen so far; every test file checks it stays empty.
    errors,
    async close() {
      await browser.close();
      await server.stop();
    },
  };
}

// Opens the page (with an optional fragment) in manual mode. Served by the desktop app, the page
// enters live mode by itself at start; these tests then switch to the manual board like a user.
async function openManual(page, base, hash = '') {
  await page.goto('about:blank'); // a new fragment alone would not reload the page
  const status = page.waitForResponse(r => r.url().endsWith('/api/status'), { timeout: 5000 }).catch(() => null);
  await page.goto(base + hash);
  await status;
  await page.waitForFunction(() => S.mode === 'live', null, { timeout: 1500 }).catch(() => null);
  if (await page.evaluate(() => S.mode) === 'live') await page.click('[data-mode="manual"]');
  await listsWritten(page);
}

// A redraw writes a long list's first screen and the rest after the paint: waits for the rest.
async function listsWritten(page) {
  await page.waitForFunction(() => later.size === 0, null, { timeout: 2000 });
}

async function shot(page, name) {
  fs.mkdirSync(SHOTS, { recursive: true });
  await page.screenshot({ path: path.join(SHOTS, `${name}.png`) });
}

// One app and one browser page for a whole test file: started before its tests, checked for
// uncaught page errors and closed after them. `got(env, page)` receives both.
function usePage(got, options) {
  let env;
  before(async () => {
    env = await setup(options);
    got(env, await env.context.newPage());
  });
  after(async () => {
    assert.deepEqual(env.errors, [], 'no uncaught errors on the page');
    await env.close();
  });
}

module.exports = { setup, usePage, openManual, listsWritten, shot, CDN, ROOT };
