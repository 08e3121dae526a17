// Small markup helpers every view uses: escaping, signed numbers, portraits, role icons, tier
// badges, scores and score breakdowns, and the two writers of markup into the page, `setHtml` and
// `setChildren`. Every outside text goes through `esc`.
'use strict';

const $ = sel => document.querySelector(sel);

// ───────────────────────────── writing markup ─────────────────────────────

// What `setHtml` and `setChildren` last wrote into each element, so that a redraw can leave alone
// what did not change: unchanged markup is neither parsed nor laid out again, and its nodes keep
// their focus, hover and loaded portraits. An element is written through one of them only.
const written = new WeakMap();

// Sets an element's markup unless it shows exactly that already.
function setHtml(el, html) {
  if (written.get(el) === html) return;
  written.set(el, html);
  el.innerHTML = html;
}

// Shows one child element per item [key, markup, parts, class], in order; an item with empty
// markup shows nothing. A child whose key and markup are unchanged keeps its node, wherever it
// moves. An item with `parts` (items of the same form, one per child of its element) keeps its
// node when only parts or the element's class changed: those parts are replaced and the class set.
// Each markup text is one element; with parts, the element's attributes other than the class are
// the same for each key.
// With `now`, only the first `now` items are written at once: a later item keeps its node as it
// was, or waits without one, until `writeLater` (after the next paint) writes the whole list. A
// long list's cards below the fold then cost the redraw nothing.
function setChildren(box, items, now = Infinity) {
  later.delete(box);
  items = items.filter(item => item[1]);
  const prev = written.get(box);
  const shown = new Map();
  const nodes = [];
  const fresh = []; // [index, item] of the items that need new nodes, parsed together
  let behind = false; // a later item shows old markup or nothing yet
  items.forEach((item, i) => {
    const [key, html, parts, cls] = item;
    const old = prev instanceof Map ? prev.get(key) : null;
    const kept = old && old.node.parentNode === box && !shown.has(key);
    if (i >= now) {
      if (kept) {
        nodes[i] = old.node;
        shown.set(key, old);
      }
      if (!kept || old.html !== html) behind = true;
      return;
    }
    if (kept) {
      if (old.html === html) nodes[i] = old.node;
      else if (parts && old.parts) {
        setChildren(old.node, parts);
        if (cls !== undefined && old.node.className !== cls) old.node.className = cls;
        nodes[i] = old.node;
      }
    }
    if (nodes[i]) shown.set(key, { html, node: nodes[i], parts: !!parts });
    else fresh.push([i, item]);
  });
  if (fresh.length) {
    const t = document.createElement('template');
    t.innerHTML = fresh.map(([, item]) => item[1]).join('');
    const made = t.content.children;
    fresh.forEach(([i, [key, html, parts]], j) => {
      const node = made[j];
      nodes[i] = node;
      shown.set(key, { html, node, parts: !!parts });
      if (parts) {
        const own = parts.filter(part => part[1]);
        written.set(node, new Map(own.map(([k, h], n) => [k, { html: h, node: node.children[n], parts: false }])));
      }
    });
  }
  // Out with what is no longer shown, then each node into its place; nodes already in order stay.
  const keep = new Set(nodes);
  for (const child of [...box.childNodes]) if (!keep.has(child)) child.remove();
  let at = box.firstChild;
  for (const node of nodes) {
    if (!node) continue; // a later item without a node yet
    if (node === at) at = at.nextSibling;
    else box.insertBefore(node, at);
  }
  written.set(box, shown);
  if (behind) later.set(box, items);
}

// The lists whose later items still wait (element -> items), and the writer of them.
const later = new Map();
function writeLater() {
  for (const [box, items] of later) {
    if (box.isConnected) setChildren(box, items);
    else later.delete(box);
  }
}

// Base address of the game maker's static-data CDN (versions, champion list, portraits).
const DD_BASE = 'https://ddragon.leagueoflegends.com';

const ESC = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };
function esc(s) {
  return (s == null ? '' : String(s)).replace(/[&<>"']/g, ch => ESC[ch]);
}

function fmt(v) {
  return (v >= 0 ? '+' : '\u2212') + Math.abs(v).toFixed(1);
}

const cap = s => s.charAt(0).toUpperCase() + s.slice(1);
const round2 = x => Math.round(x * 100) / 100;

const FLAG_LABEL = {
  antiAD: 'Anti-AD',
  antiAD2: 'Anti-AD (elite)',
  antiAP: 'Anti-AP',
  antiAP2: 'Anti-AP (elite)',
  antiAA: 'Anti auto-attack',
  antiDash: 'Anti-dash',
  antiDash2: 'Hard anti-dash',
  antiProj: 'Blocks projectiles',
  antiCC: 'Cleanse / CC immunity',
  lockdown: 'Point-and-click CC',
  knockup: 'Knock-up',
  knockupUser: 'Uses knock-ups',
  needsPeel: 'Needs peel',
  enchanter: 'Enchanter',
  stealth: 'Stealth',
  aa: 'Auto-attacker',
  globalUlt: 'Global ult',
};

const GROUP_LABEL = {
  meta: 'Meta',
  lane: 'Lane',
  counters: 'Counters',
  threats: 'Vs their comp',
  team: 'Team fit',
  synergy: 'Synergy',
  blind: 'Blind pick',
  comfort: 'Comfort',
  presence: 'Presence',
};

const labelOf = (table, key) => (Object.hasOwn(table, key) ? table[key] : key);

function portrait(id, cls = '') {
  const k = cls ? `portrait ${cls}` : 'portrait';
  const c = C(id);
  if (!c) return `<div class="${k}">?</div>`;
  const initials = String(c.name).replace(/[^A-Za-z]/g, '').slice(0, 2);
  return `<div class="${k}">${esc(initials)}<img alt="" loading="lazy" draggable="false" ` +
    `src="${esc(DD_BASE)}/cdn/${esc(encodeURIComponent(S.ddVersion))}/img/champion/${esc(encodeURIComponent(id))}.png"></div>`;
}

const ROLE_SHAPES = {
  Top: '<path d="M3 3h11l-3 3H6v5l-3 3z"/><rect x="9" y="9" width="6" height="6" opacity=".45"/>',
  Jungle: '<path d="M5 2c3 4 3 9 1 14C10 13 11 7 9 3c2 3 3 6 2 9 2-3 3-7 1-10 3 3 4 9 1 13-4 3-9 2-11-1C1 11 3 6 5 2z"/>',
  Mid: '<path d="M14 2h4v4L6 18H2v-4z"/><path d="M2 2h5L2 7zM18 18h-5l5-5z" opacity=".45"/>',
  ADC: '<path d="M17 17H6l3-3h5V9l3-3z"/><rect x="5" y="5" width="6" height="6" opacity=".45"/>',
  Support: '<path d="M10 3l2 4h5l-3 3 1 6-5-3-5 3 1-6-3-3h5z"/>',
};

function roleIcon(role) {
  const shapes = Object.hasOwn(ROLE_SHAPES, role) ? ROLE_SHAPES[role] : '';
  return `<svg class="role-ico" viewBox="0 0 20 20" fill="currentColor" aria-hidden="true">${shapes}</svg>`;
}

function tierBadge(id, role) {
  const t = role && Engine.tiers[role] ? Engine.tiers[role][id] : null;
  return t ? `<span class="tier ${t}" title="${role} tier this patch">${t}</span>` : '';
}

function scoreHtml(score) {
  const width = Math.max(4, Math.min(100, (score - 30) * 2.5));
  const mark = score >= 56 ? ' hi' : score < 46 ? ' lo' : '';
  return `<span class="meter" title="50 = an average pick for this role in this draft"><i style="width:${width}%"></i></span>` +
    `<span class="score${mark}">${Math.round(score)}</span>`;
}

// A part's label; a lane win rate in it shows in the colour of who wins that lane, above or below 50 %,
// whatever the part's sign, which compares the lane with the champion's own average.
function partLabel(p) {
  const label = String(p.label);
  if (typeof p.wr !== 'number') return esc(label);
  const lead = `${(p.wr * 100).toFixed(1)}%`;
  if (!label.startsWith(lead)) return esc(label);
  const cls = p.wr > 0.5 ? 'win' : p.wr < 0.5 ? 'lose' : '';
  return `<span class="wr ${cls}">${lead}</span>${esc(label.slice(lead.length))}`;
}

// A part's value; a lane record's value is a difference from the champion's average.
function partValue(p) {
  return typeof p.wr === 'number' ? `${fmt(p.value)} <span class="vs-avg">vs avg</span>` : fmt(p.value);
}

function topReasons(r, n = 4) {
  return r.parts
    .filter(p => !(p.group === 'presence' && p.value === 0))
    .map((p, i) => [p, i])
    .sort((a, b) => Math.abs(b[0].value) - Math.abs(a[0].value) || a[1] - b[1])
    .slice(0, n)
    .map(([p]) => `<span class="reason ${p.value > 0 ? 'pro' : 'con'}" title="${esc(p.detail)}">${partLabel(p)} <b>${partValue(p)}</b></span>`)
    .join('');
}

function breakdownHtml(r) {
  const groups = new Map();
  for (const p of r.parts) {
    if (!groups.has(p.group)) groups.set(p.group, []);
    groups.get(p.group).push(p);
  }
  let html = '';
  for (const [group, parts] of groups) {
    const items = parts.map(p =>
      `<div class="bd-item"><div>${partLabel(p)}${partDetail(r, p)}</div>` +
      `<div class="v ${p.value >= 0 ? 'pos' : 'neg'}">${fmt(p.value)}</div></div>`).join('');
    html += `<div class="bd-group"><h4>${esc(labelOf(GROUP_LABEL, group))}</h4><div class="bd-items">${items}</div></div>`;
  }
  return `<div class="breakdown">${html}</div>`;
}

function partDetail(r, p) {
  let detail = esc(p.detail || '');
  if (typeof p.wr === 'number') {
    const avg = `value: this lane against ${esc(nameOf(r.id))}'s average`;
    detail = detail ? `${detail} · ${avg}` : avg;
  }
  return detail ? `<small>${detail}</small>` : '';
}

function dmgBar(ad, ap, tr) {
  return `<div class="dmgbar"><i style="width:${ad * 100}%;background:var(--ad)"></i>` +
    `<i style="width:${ap * 100}%;background:var(--ap)"></i><i style="width:${tr * 100}%;background:var(--tr)"></i></div>`;
}
