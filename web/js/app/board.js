// The draft board: each side's five ban boxes and five lane rows (blue slot, lane matchup, red slot).
'use strict';

function renderBoard(m) {
  for (const side of SIDES) {
    const list = m.bans[side];
    const next = m.step && m.step.type === 'ban' && m.step.side === side ? list.length : -1;
    const boxes = [];
    for (let i = 0; i < 5; i++) {
      const id = list[i];
      let html;
      if (id) html = `<div class="ban filled" title="${esc(nameOf(id))} (banned)" data-info="${esc(id)}" tabindex="0" role="button">${portrait(id)}</div>`;
      else if (m.editable) {
        // Reachable by keyboard: Enter leads to the search box, where the next champion is a ban.
        html = `<div class="ban${i === next ? ' next' : ''}" data-ban-box="${side}" tabindex="0" role="button" ` +
          `title="Click a champion to ban" aria-label="${cap(side)} ban ${i + 1}: empty"></div>`;
      } else html = `<div class="ban${i === next ? ' next' : ''}"></div>`;
      boxes.push([i, html]);
    }
    setChildren($(`#bans-${side}`), boxes);
  }
  // A pick changes one slot and its lane: only those are parsed and laid out again.
  const lanes = Engine.laneMatchups(laneDraft(m.rows));
  setChildren($('#rows'), m.rows.map((row, i) => {
    const parts = [['blue', slotHtml(m, 'blue', i, row.blue, row.role)], ['lane', laneHtml(row.role, lanes[i])], ['red', slotHtml(m, 'red', i, row.red, row.role)]];
    return [i, `<div class="row">${parts.map(p => p[1]).join('')}</div>`, parts];
  }));
}

function laneDraft(rows) {
  const side = s => rows.map(row => ({ id: row[s].id || null, role: row.role }));
  return { blue: side('blue'), red: side('red') };
}

function slotHtml(m, side, i, slot, role) {
  const edit = m.editable;
  const shown = slot.id || slot.hover || null;
  const isHover = !slot.id && !!slot.hover;
  const ref = `${side}:${i}`;
  let cls = `slot ${side}`;
  if (!shown) cls += ' empty';
  if (m.target && m.target.side === side && m.target.index === i) cls += ' target';
  if (isHover) cls += ' hover';
  if (slot.local) cls += ' mine';
  let attrs = '';
  if (edit && !slot.id) {
    attrs += ` data-target="${ref}" tabindex="0" role="button" aria-label="${cap(side)} ${role}: not picked yet"`;
    attrs += ` title="Choose this role for ${cap(side)}'s next pick"`;
  }
  if (edit && slot.id) attrs += ` draggable="true" data-drag="${ref}"`;
  attrs += ` data-drop="${ref}"`;

  const pic = shown
    ? `<button class="linkish" data-info="${esc(shown)}" style="text-decoration:none">${portrait(shown)}</button>`
    : `<div class="portrait">${roleIcon(role)}</div>`;
  let name = shown ? esc(nameOf(shown)) : role;
  if (slot.local) name += ' <span class="you">You</span>';
  let sub;
  if (shown) {
    sub = tierBadge(shown, role) + (isHover ? '<span>hovering</span>' : `<span>${esc(C(shown) ? C(shown).cls : '')}</span>`);
    if (slot.inferred) sub += `<span title="Role inferred from champion stats">· likely ${role}</span>`;
  } else {
    sub = '<span>Not picked yet</span>';
  }
  const clear = edit && slot.id ? `<button class="x" data-clear="${ref}" title="Remove">✕</button>` : '';
  return `<div class="${cls}"${attrs}>${pic}<div class="who"><div class="name">${name}</div><div class="sub">${sub}</div></div>${clear}</div>`;
}

function laneHtml(role, lane) {
  const m = lane ? lane.m : null;
  const label = `<span class="role">${roleIcon(role)}${role}</span>`;
  let top;
  let bar;
  let note = '';
  if (m && m.games) {
    const pct = Math.round(m.wr * 1000) / 10;
    bar = `<div class="lane-bar"><i style="width:${pct}%"></i></div>`;
    top = `<b class="blue">${pct.toFixed(1)}%</b>${label}<b class="red">${(100 - pct).toFixed(1)}%</b>`;
    note = `${m.games.toLocaleString()} games`;
  } else {
    bar = '<div class="lane-bar none"></div>';
    top = `<span></span>${label}<span></span>`;
    note = m ? 'Not enough games' : '';
  }
  if (m && m.famous) {
    const fav = m.famous > 0 ? lane.blue : lane.red;
    note = `<span class="star">★</span> ${esc(nameOf(fav))}: famous counter${note ? ' · ' + note : ''}`;
  }
  return `<div class="lane"><div class="lane-top">${top}</div>${bar}<div class="lane-note" title="${esc(m && m.why ? m.why : '')}">${note}</div></div>`;
}
