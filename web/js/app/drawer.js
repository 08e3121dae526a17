// The details drawer: a champion's score in this draft with its action, roles, damage, strengths,
// profile ratings, matchup lists and synergies.
'use strict';

function renderDrawer(m) {
  const id = m.drawerId;
  const c = C(id);
  $('#drawer').hidden = !c;
  if (!c) return;
  const side = m.side;
  const viable = Engine.viableRoles(c);
  const role = viable.includes(m.role) ? m.role : viable[0] || m.role;
  const taken = m.taken.has(id);
  const r = taken ? null : Engine.evaluate(m.draft, id, role);
  const step = m.step;

  let action = '';
  if (m.editable && step && !taken) {
    action = step.type === 'ban'
      ? `<button class="primary danger" data-act="${esc(id)}" data-role="">Ban</button>`
      : `<button class="primary" data-act="${esc(id)}" data-role="${role}">Pick for ${cap(step.side)} ${role}</button>`;
  }
  const title = String(c.title || '');
  const flags = [...c.flagSet].map(f => `<span class="tag" title="${esc(f)}">${esc(labelOf(FLAG_LABEL, f))}</span>`).join('');
  let html =
    `<div class="dr-head">${portrait(id, 'lg')}<div><h2>${esc(c.name)}</h2>` +
    `<div class="title">${esc(title.charAt(0).toUpperCase() + title.slice(1))}</div>` +
    `<div class="tags"><span class="tag">${esc(c.cls)}</span><span class="tag">${esc(c.range)}</span>${flags}</div></div></div>` +
    `<div class="dr-actions">${action}<button class="ghost" data-star="${esc(id)}">${m.pool.has(id) ? '★ In your pool' : '☆ Add to my pool'}</button></div>`;
  if (c.generated) {
    html += '<p class="empty-hint" style="text-align:left">New champion: this profile is estimated from Riot\'s tags until the database is updated.</p>';
  }
  if (c.note) html += `<p class="empty-hint" style="text-align:left">${esc(c.note)}</p>`;
  if (r) {
    html += `<h3>In this draft · ${role}</h3><div class="preview" style="margin:0">${portrait(id)}` +
      `<div class="verdict">Score for <b class="${side}">${side}</b> ${role}</div>` +
      `<div class="rec-score">${scoreHtml(r.score)}</div>${breakdownHtml(r)}</div>`;
  }

  const roleRows = Object.entries(c.roles)
    .filter(([name]) => ROLES.includes(name))
    .sort((a, b) => b[1].share - a[1].share)
    .map(([name, st]) =>
      `<tr><td>${roleIcon(name)} ${name} ${tierBadge(id, name)}</td><td class="num">${Math.round(st.share * 100)}%</td>` +
      `<td class="num">${(st.wr * 100).toFixed(1)}%</td><td class="num">${(st.pr * 100).toFixed(2)}%</td>` +
      `<td class="num">${Number(st.games).toLocaleString()}</td></tr>`).join('');
  html += '<h3>Roles this patch</h3><table class="roles-table"><tr><th>Role</th><th>Share</th><th>Win</th><th>Pick</th><th>Games</th></tr>' +
    `${roleRows}</table>`;

  const [ad, ap, tr] = c.dmg;
  html += `<h3>Damage &amp; power spike</h3>${dmgBar(ad, ap, tr)}` +
    `<div class="dmg-legend"><span style="--c:var(--ad)">Physical ${Math.round(ad * 100)}%</span>` +
    `<span style="--c:var(--ap)">Magic ${Math.round(ap * 100)}%</span><span style="--c:var(--tr)">True ${Math.round(tr * 100)}%</span></div>` +
    `<p style="font-size:13px;color:var(--muted)">⚡ ${esc(c.spike)}</p>`;

  const li = list => (list || []).map(t => `<li>${esc(t)}</li>`).join('');
  html += '<h3>Strengths &amp; weaknesses</h3><div class="proscons">' +
    `<div class="p"><h4>Pros</h4><ul>${li(c.pros)}</ul></div><div class="c"><h4>Cons</h4><ul>${li(c.cons)}</ul></div></div>`;
  if (c.kitPros) {
    html += `<h3>Kit details</h3><div class="proscons"><div class="p"><ul>${li(c.kitPros)}</ul></div><div class="c"><ul>${li(c.kitCons)}</ul></div></div>`;
  }
  html += '<h3>Profile</h3><div class="ratings">' + Engine.RATINGS.map(([k, label]) => {
    const v = c.r[k];
    return `<div class="rating"><span>${label}</span><div class="statbar"><i style="width:${v * 20}%"></i></div><b>${v}</b></div>`;
  }).join('') + '</div>';

  const famous = Engine.famousFor(id);
  const mainRole = viable[0];
  const { worst, best } = Engine.dataMatchups(id, mainRole);
  const star = (s, cls) => `<span class="v ${cls}">★${esc(s)}</span>`;
  const statRow = (row, cls) => mitem(row.id, `${(row.wr * 100).toFixed(1)}% in ${mainRole} · ${Number(row.games).toLocaleString()} games`,
    `<span class="v ${cls}">${fmt(row.d)}</span>`);
  const against = famous.counteredBy.map(e => mitem(e.id, e.why, star(e.s, 'neg'))).join('') +
    worst.map(row => statRow(row, 'neg')).join('');
  const good = famous.counters.map(e => mitem(e.id, e.why, star(e.s, 'pos'))).join('') +
    best.map(row => statRow(row, 'pos')).join('');
  html += `<div class="cols2"><div><h3>Struggles against</h3><div class="mlist">${against || '<p class="empty-hint">No clear counters.</p>'}</div></div>` +
    `<div><h3>Good against</h3><div class="mlist">${good}</div></div></div>`;
  if (famous.synergies.length) {
    html += `<h3>Synergies</h3><div class="mlist">${famous.synergies.map(e => mitem(e.id, e.why, star(e.s, 'pos'))).join('')}</div>`;
  }
  html += '<p style="font-size:11px;color:var(--faint);margin-top:18px">★ = well-known counter / synergy. ' +
    `Numbers = lane win-rate delta vs ${esc(c.name)}'s average (Emerald+, ${esc(Engine.dataSource().patches.join('+'))}).</p>`;
  setHtml($('#drawer-body'), html);
}

// One line of a matchup list; champions outside the catalogue are left out.
function mitem(id, why, value) {
  if (!C(id)) return '';
  return `<div class="mitem">${portrait(id, 'sm')}<div><b>${esc(nameOf(id))}</b><div class="why">${esc(why || '')}</div></div>${value}</div>`;
}
