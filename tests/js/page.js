// Loads page scripts into one vm context in page order, the way the browser runs them:
// top-level declarations of one script are visible to the later ones.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const WEB = path.join(__dirname, '..', '..', 'web');

const PAGE_ORDER = [
  'js/data/db.js',
  'js/data/profiles-1.js', 'js/data/profiles-2.js', 'js/data/profiles-3.js', 'js/data/profiles-4.js',
  'js/data/profiles-5.js', 'js/data/profiles-6.js', 'js/data/profiles-7.js',
  'js/data/stats.js',
  'js/data/famous.js',
  'js/engine.js',
  'js/live.js',
  'js/app.js',
];

const DATA_FILES = PAGE_ORDER.slice(0, 10);

// A context with the globals a plain script may use outside a browser.
function newPage(globals = {}) {
  const ctx = vm.createContext({ console, Intl, ...globals });
  const page = {
    ctx,
    // Runs source text as one more script of the page.
    run(code, filename = 'inline.js') { return vm.runInContext(code, ctx, { filename }); },
    // Runs a file of web/ (path relative to web/); missing files are skipped when `optional`.
    load(rel, { optional = false } = {}) {
      const file = path.join(WEB, rel);
      if (optional && !fs.existsSync(file)) return false;
      page.run(fs.readFileSync(file, 'utf8'), rel);
      return true;
    },
    // Reads a page-wide name (also `const` declarations, which are not global properties).
    get(name) { return vm.runInContext(name, ctx); },
  };
  return page;
}

// The shipped data files present in web/js/data, loaded in page order.
function loadShippedData(globals) {
  const page = newPage(globals);
  for (const rel of DATA_FILES) page.load(rel, { optional: true });
  return page;
}

module.exports = { WEB, PAGE_ORDER, DATA_FILES, newPage, loadShippedData };
