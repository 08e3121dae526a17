// The champion grid: role filter chips, search, sort by name, score or tier, taken and banned tiles.
'use strict';

const TIER_RANK = { S: 0, A: 1, B: 2, C: 3, D: 4 };
const collator = new Intl.Collator();

// The catalogue by name, sorted again only when it grows (names do not change).
let namesSorted = [];
function byName() {
  const ids = catalogue();
  if (namesSorted.length !== ids.length) namesSorted = ids.sort((a, b) => collator.compare(C(a).name, C(b).name));
  return namesSorted;
}

// What a tile shows of its champion whatever the draft, made once per champion and portrait
// version: {version, portrait, title, name, main (the most played viable role)}.
const tileTexts = new WeakMap();
function tileText(id) {
  const c = C(id);
  let t = tileTexts.get(c);
  if (!t || t.version !== S.ddVersion) {
    const viable = Engine.viableRoles(c);
    t = {
      version: S.ddVersion,
      portrait: portrait(id),
      title: `${esc(c.name)} · ${viable.length ? viable.join('/') : 'no main role'} · ${esc(c.cls)}`,
      name: `<span class="lbl">${esc(c.name)}</span>`,
      main: viable[0],
    };
    tileTexts.set(c, t);
  }
  return t;
}

function renderGrid(m) {
  const chips = $('#role-filter');
  setHtml(chips, ['All', ...ROLES].map(v => `<button class="chip" data-role-filter="${v}">${v === 'All' ? '' : roleIcon(v)}${v}</button>`).join(''));
  for (const chip of chips.children) chip.classList.toggle('active', chip.dataset.roleFilter === m.filter.role);
  const box = $('#search');
  if (box.value !== m.filter.text) box.value = m.filter.text;
  if ($('#sort').value !== m.sort) $('#sort').value = m.sort;
  const matches = searchMatcher(m.filter.text);
  const role = m.filter.role === 'All' ? null : m.filter.role;
  const owned = m.owned;

  let scores = null;
  if (m.sort === 'score') {
    // The advised role's pick list as the advisor shows it (on every tab, so "Best for role" means
    // the same on each); another role's candidates unfiltered by pool and owned champions. Its
    // off-meta candidates are no tiles of that role, so only its regulars show a score.
    const recs = role && role !== m.role ? adviceFor(m.draft, false).picks[role].main : pickList(m, m.role).recs;
    scores = new Map(recs.map(r => [r.id, r.score]));
  }

  // Sorts are stable: equal scores keep catalogue order, equal tiers name order.
  const list = (scores ? catalogue() : byName()).filter(id => {
    const c = C(id);
    if (role && !(c.roles[role] && c.roles[role].viable)) return false;
    if (m.ownedOnly && owned && !owned.has(id)) return false;
    if (!matches(c)) return false;
    return true;
  });
  if (scores) {
    const sc = id => (scores.has(id) ? scores.get(id) : -1);
    list.sort((a, b) => sc(b) - sc(a));
  } else if (m.sort === 'tier') {
    const best = id => Math.min(9, ...(role ? [role] : ROLES).map(r => {
      const t = Engine.tiers[r] && Engine.tiers[r][id];
      return t ? TIER_RANK[t] : 9;
    }));
    const rank = new Map(list.map(id => [id, best(id)]));
    list.sort((a, b) => rank.get(a) - rank.get(b));
  }

  const tiles = list.map(id => {
    const t = tileText(id);
    const cls = `champ${m.taken.has(id) ? ' taken' : ''}${m.banned.has(id) ? ' banned' : ''}`;
    const parts = [
      ['portrait', t.portrait],
      ['tier', tierBadge(id, role || t.main)],
      ['star', m.pool.has(id) ? '<span class="star">★</span>' : ''],
      ['score', scores && scores.has(id) ? `<span class="sc">${Math.round(scores.get(id))}</span>` : ''],
      ['name', t.name],
    ];
    return [id, `<button class="${cls}" data-champ="${esc(id)}" title="${t.title}">${parts.map(p => p[1]).join('')}</button>`, parts, cls];
  });
  // A pick or ban changes one or two tiles, mostly their class: only that is written again.
  setChildren($('#grid'), tiles.length ? tiles : [['none', '<p class="empty-hint">No champion matches.</p>']]);
}
