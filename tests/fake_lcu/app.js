// Runs the real executable for bridge tests and reads its event stream. QORV_EXE overrides the
// executable (default build/lol-qorv).
'use strict';
const { spawn } = require('node:child_process');
const http = require('node:http');
const path = require('node:path');

const EXE = process.env.QORV_EXE || path.join(__dirname, '..', '..', 'build', 'lol-qorv');

// Starts `lol-qorv -no-window -port 0 ...args` and resolves once its start-up line names the port.
function startApp(args = [], env = {}) {
  return new Promise((resolve, reject) => {
    const proc = spawn(EXE, ['-no-window', '-port', '0', ...args], {
      stdio: ['ignore', 'ignore', 'pipe'],
      env: { ...process.env, LOL_LOCKFILE: '', ...env },
    });
    let log = '';
    let started = false;
    const answers = [];
    const timer = setTimeout(() => fail(new Error(`no start-up line within 10 s:\n${log}`)), 10000);
    function fail(err) { clearTimeout(timer); proc.kill(); reject(err); }
    proc.on('error', fail);
    proc.on('exit', (code) => fail(new Error(`${EXE} exited with ${code}:\n${log}`)));
    proc.stderr.setEncoding('utf8');
    proc.stderr.on('data', (chunk) => {
      log += chunk;
      const m = /lol\.qorv \S+ on http:\/\/127\.0\.0\.1:(\d+)\//.exec(log);
      if (!m || started) return;
      started = true;
      clearTimeout(timer);
      proc.removeAllListeners('exit');
      const port = Number(m[1]);
      resolve({
        port,
        proc,
        log: () => log,
        // Waits until the log has a line matching `re`.
        waitLog: (re, ms = 5000) => waitFor(() => re.test(log), ms, `log line ${re}:\n${log}`),
        // Every answer is kept, so a test can look for what must never be in one.
        answers,
        get: async (p, method = 'GET') => {
          const a = await request(port, p, method);
          answers.push(a);
          return a;
        },
        events: () => openEvents(port),
        stop: () => new Promise((done) => {
          if (proc.exitCode !== null || proc.signalCode) return done();
          proc.once('exit', done);
          proc.kill();
        }),
      });
    });
  });
}

function waitFor(check, ms, what) {
  return new Promise((resolve, reject) => {
    const t0 = Date.now();
    const tick = () => {
      if (check()) return resolve();
      if (Date.now() - t0 > ms) return reject(new Error(`timed out waiting for ${what}`));
      setTimeout(tick, 20);
    };
    tick();
  });
}

// One request to the app; resolves to { status, headers, body }.
function request(port, p, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: p, method }, (res) => {
      let body = '';
      res.setEncoding('utf8');
      res.on('data', (c) => { body += c; });
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body }));
    });
    req.on('error', reject);
    req.end();
  });
}

// An open "/api/events" stream. `events` holds every event so far as { kind, data, at };
// `next()` resolves with the first event after the ones already taken.
function openEvents(port) {
  const events = [];
  const waiters = [];
  let taken = 0;
  let raw = '';
  const stream = {
    events,
    raw: () => raw,
    next(ms = 5000) {
      return new Promise((resolve, reject) => {
        const w = { resolve, reject, timer: null };
        w.timer = setTimeout(() => {
          waiters.splice(waiters.indexOf(w), 1);
          reject(new Error(`no event within ${ms} ms; so far: ${JSON.stringify(events.map((e) => e.kind + ' ' + e.data.slice(0, 80)))}`));
        }, ms);
        waiters.push(w);
        deliver();
      });
    },
    // Resolves after `ms` if no further event came, rejects with the event otherwise.
    async quiet(ms) {
      const before = events.length;
      await new Promise((r) => setTimeout(r, ms));
      if (events.length !== before) throw new Error(`unexpected event: ${events[before].kind} ${events[before].data.slice(0, 200)}`);
    },
    close: () => req.destroy(),
  };
  function deliver() {
    while (waiters.length && taken < events.length) {
      const w = waiters.shift();
      clearTimeout(w.timer);
      w.resolve(events[taken++]);
    }
  }
  const req = http.get({ host: '127.0.0.1', port, path: '/api/events' }, (res) => {
    res.setEncoding('utf8');
    let buf = '';
    res.on('data', (chunk) => {
      raw += chunk;
      buf += chunk;
      let cut;
      while ((cut = buf.indexOf('\n\n')) >= 0) {
        const block = buf.slice(0, cut);
        buf = buf.slice(cut + 2);
        const kind = /^event: (.*)$/m.exec(block);
        const data = /^data: (.*)$/m.exec(block);
        if (kind && data) events.push({ kind: kind[1], data: data[1], at: process.hrtime.bigint() });
      }
      deliver();
    });
  });
  req.on('error', () => {});
  return stream;
}

module.exports = { startApp, openEvents, request, waitFor, EXE };
