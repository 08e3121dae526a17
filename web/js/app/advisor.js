// The advisor panel: tabs, the advised side and role, the pick list with off-meta ideas, the
// preview card, the ban threats; the teams tab is its own view (teams.js).
'use strict';

// Said once above the scores: what a score and its parts measure.
const SCALE_NOTE = '<p class="scale-note">Score <b>50</b> = an average pick in this draft. ' +
  'Parts are win-rate points: <b>+1.0</b> ≈ one more win in 100 games.</p>';
// Where a ban card's threat bar is full.
const THREAT_FULL = 10;
// Items of a card list written in the redraw itself: the notes, the off-meta block and at least
// nine cards, more than the tallest window shows. The rest (up to 25 cards) follows after the paint.
const FIRST_SCREEN = 11;

function threatHtml(value) {
  const width = Math.max(2, Math.min(100, value / THREAT_FULL * 100));
  return `<span class="meter threat" title="Threat on a scale of 0 to ${THREAT_FULL}"><i style="width:${width}%"></i></span>` +
    `<span class="score" title="Threat score">${value.toFixed(1)}</span>`;
}

function renderAdvisor(m) {
  document.querySelectorAll('[data-tab]').forEach(el => el.classList.toggle('active', el.dataset.tab === m.tab));
  const { side, role, open, step } = m;

  let head = `Advising <b class="${side}">${cap(side)}</b>`;
  if (m.advise) {
    const opt = (v, label, title) => `<button data-advise="${v}"${m.advise === v ? ' class="active"' : ''} title="${title}">${label}</button>`;
    head += `<div class="seg" style="margin-left:8px">${opt('auto', 'Turn', 'Advise the side whose turn it is')}` +
      `${opt('blue', 'Blue', 'Always advise Blue, your side')}${opt('red', 'Red', 'Always advise Red, your side')}</div>`;
  }
  setHtml($('#advisor-for'), head);
  $('#advisor-controls').hidden = m.tab === 'teams';
  // The chips stay; a redraw sets which is active and which are open.
  const chips = $('#role-pick');
  setHtml(chips, ROLES.map(r => `<button class="chip" data-role-pick="${r}">${roleIcon(r)}${r}</button>`).join(''));
  for (const chip of chips.children) {
    const r = chip.dataset.rolePick;
    const isOpen = open.includes(r);
    chip.classList.toggle('active', r === role);
    chip.classList.toggle('open', isOpen);
    const title = isOpen ? 'Open role' : 'Already filled';
    if (chip.title !== title) chip.title = title;
  }
  chips.style.visibility = m.tab === 'picks' ? '' : 'hidden';
  $('#pool-only').checked = m.poolOnly;
  $('#owned-wrap').hidden = !m.ownedToggle;
  $('#owned-only').checked = m.ownedOnly;

  const canAct = m.editable && !!step && step.side === side;
  const advice = $('#advice');
  const hint = (key, html) => setChildren(advice, [[key, html]]);

  if (m.tab === 'picks') {
    const { recs, ideas } = pickList(m, role);
    renderPreview(m, recs);
    // No pick advice for a role the team has filled.
    if (!open.includes(role)) {
      return hint('filled', open.length
        ? `<p class="empty-hint">${role} is already filled. Pick another role above.</p>`
        : '<p class="empty-hint">Your team has filled every role. The Teams tab compares the two drafts.</p>');
    }
    if (!recs.length && !ideas.length) {
      return hint('none', `<p class="empty-hint">No champions left for ${role}${m.poolOnly ? ' in your pool' : ''}.</p>`);
    }
    const button = r =>
      canAct && step.type === 'pick' ? `<button class="primary" data-act="${esc(r.id)}" data-role="${role}">Pick</button>` : '';
    const cards = recs.slice(0, 25).map((r, i) => recItem(m, r, i, button(r), false, false));
    if (ideas.length) {
      const block =
        `<div class="ideas"><h4>Off-meta ideas <span>· not ${role} regulars, but this matchup or comp favors them. Real picks above are the safer call.</span></h4>` +
        `${ideas.map((r, i) => recItem(m, r, i, button(r), false, true)[1]).join('')}</div>`;
      cards.splice(Math.min(5, cards.length), 0, ['ideas', block]);
    }
    return setChildren(advice, [['note', SCALE_NOTE], ...cards], FIRST_SCREEN);
  }

  $('#preview').hidden = true;
  if (m.tab === 'bans') {
    const button = r => (canAct && step.type === 'ban' ? `<button class="primary danger" data-act="${esc(r.id)}">Ban</button>` : '');
    setChildren(advice, [
      ['bans-hint', '<p class="empty-hint" style="text-align:left;padding:4px 0 10px">Threats if the enemy gets them, scored from <b>their</b> side against your current picks.</p>'],
      ['bans-note', `<p class="scale-note">Threat = the win-rate points they would gain over an average pick, plus how often they are picked and banned. The bar runs from 0 to ${THREAT_FULL}.</p>`],
      ...m.advice.bans.map((r, i) => recItem(m, r, i, button(r), true, false)),
    ], FIRST_SCREEN);
  } else {
    hint('teams', teamsHtml(m));
  }
}

// The advisor's pick list and off-meta ideas for a role, with the pool and owned filters.
function pickList(m, role) {
  const res = m.advice.picks[role];
  if (!(m.ownedOnly && m.owned)) return { recs: res.main, ideas: res.ideas };
  return { recs: res.main.filter(r => m.owned.has(r.id)), ideas: res.ideas.filter(r => m.owned.has(r.id)) };
}

// The card for the champion under the pointer, else the one the player hovers in champ select.
function renderPreview(m, recs) {
  const el = $('#preview');
  const role = m.role;
  let id = m.previewId;
  let label = 'Preview';
  if (!id && m.localHover) {
    id = m.localHover;
    label = 'Your hover';
  }
  if (!id || !C(id) || m.taken.has(id)) {
    el.hidden = true;
    return;
  }
  const r = Engine.evaluate(m.draft, id, role);
  const rank = recs.findIndex(x => x.id === id);
  let verdict;
  if (rank < 0 && r.offMeta) {
    let lane = 'risky blind, ';
    if (r.laneKnown) lane = r.laneEdge >= 1.5 ? 'it does win this lane, ' : 'no clear lane edge, ';
    verdict = `Off-meta ${role} pick: ${lane}a regular ${role} is usually the safer call.`;
  } else if (rank < 0) {
    verdict = `Outside the top picks for ${role}.`;
  } else if (rank < 3) {
    verdict = `<b>Top ${rank + 1}</b> pick for ${role} in this draft.`;
  } else {
    const better = recs.filter(x => x.score > r.score + 1).slice(0, 3).map(x => esc(nameOf(x.id)));
    verdict = `Ranks <b>#${rank + 1}</b> of ${recs.length} for ${role}.${better.length ? ` Better: ${better.join(', ')}.` : ''}`;
  }
  setHtml(el,
    `${portrait(id)}<div><div class="label">${label} · ${role}</div>` +
    `<div style="font-weight:700;font-size:15px">${esc(nameOf(id))}</div><div class="verdict">${verdict}</div></div>` +
    `<div class="rec-score">${scoreHtml(r.score)}</div><div class="reasons">${topReasons(r, 5)}</div>`);
  el.hidden = false;
}

// A card for `setChildren`: its key, its markup and its parts, so that a card whose score or
// reasons changed keeps its node and portrait and has only those parts replaced.
function recItem(m, r, i, button, isBan, isIdea) {
  const key = r.id + r.role;
  const open = m.expanded.has(key);
  const badge = r.offMeta
    ? `<span class="tag offmeta" title="Rarely played ${r.role}: suggested because of this draft">Off-meta</span>`
    : tierBadge(r.id, r.role);
  const star = m.pool.has(r.id) ? '<span class="tag" title="In your pool">★</span>' : '';
  const score = isBan ? threatHtml(r.value) : scoreHtml(r.score);
  const parts = [
    ['portrait', portrait(r.id)],
    ['title', `<div class="rec-title"><span class="rank">${isIdea ? '◇' : i + 1}</span>` +
      `<button class="nm" data-info="${esc(r.id)}">${esc(nameOf(r.id))}</button>${badge}<span class="tag">${r.role}</span>${star}` +
      `<button class="linkish" data-expand="${esc(key)}">${open ? 'hide' : 'why?'}</button></div>`],
    ['score', `<div class="rec-score">${score}</div>`],
    ['reasons', `<div class="reasons">${topReasons(r)}</div>`],
    ['actions', `<div class="rec-actions">${button}</div>`],
  ];
  if (open) parts.push(['breakdown', breakdownHtml(r)]);
  return [key, `<div class="rec">${parts.map(p => p[1]).join('')}</div>`, parts];
}
