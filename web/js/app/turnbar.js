// The turn bar: whose turn it is, the pick-order strip or the free-order controls, and in a live
// champ select the phase, the player's side and role and the countdown.
'use strict';

function turnbarHtml(bar) {
  switch (bar.kind) {
    case 'free': {
      const seg = (attr, value, label, on) => `<button data-${attr}="${value}"${on ? ' class="active"' : ''}>${label}</button>`;
      return `<span class="turn-now ${bar.side}">Free edit</span>` +
        `<div class="seg">${seg('free-side', 'blue', 'Blue', bar.side === 'blue')}${seg('free-side', 'red', 'Red', bar.side === 'red')}</div>` +
        `<div class="seg">${seg('free-type', 'pick', 'Pick', bar.type === 'pick')}${seg('free-type', 'ban', 'Ban', bar.type === 'ban')}</div>` +
        `<span class="live-status">Click a champion to ${bar.type} it for ${bar.side}. Click an empty slot to choose its role.</span>`;
    }
    case 'order': {
      const counts = {};
      const chips = bar.steps.map((st, i) => {
        const k = st.side + st.type;
        counts[k] = (counts[k] || 0) + 1;
        const cls = `step ${st.side}${i < bar.index ? ' done' : ''}${i === bar.index ? ' now' : ''}`;
        return `<span class="${cls}">${st.side === 'blue' ? 'B' : 'R'} ${st.type === 'pick' ? 'Pick' : 'Ban'} ${counts[k]}</span>`;
      });
      let head = bar.step
        ? `<span class="turn-now ${bar.step.side}">${cap(bar.step.side)} <span class="act ${bar.step.type}">${bar.step.type}</span></span>`
        : '<span class="turn-now">Draft complete</span><span class="live-status">Check the <b>Teams</b> tab for the full comparison.</span>';
      if (bar.step && bar.step.type === 'ban') head += '<span class="live-status">Click a champion to ban</span>';
      // The strip scrolls itself to the current chip: no stop of its own in the Tab order.
      return `${head}<div class="steps" tabindex="-1">${chips.join('')}</div>`;
    }
    case 'closed':
      return '<span class="live-status">League Client closed: showing the last draft</span>';
    case 'waiting':
      return '<span class="live-status">Waiting for the <b>League Client</b>… start League and log in. The board updates by itself.</span>';
    case 'idle':
      return `<span class="live-status">Connected${bar.summoner ? ` as <b>${esc(bar.summoner)}</b>` : ''} · ` +
        `${esc(bar.phase || 'Idle')}. Waiting for champ select.</span>`;
    default: {
      let html = bar.demo ? '<span class="tag" title="Started with -demo: simulated champ select">Demo</span>' : '';
      html += bar.turn
        ? `<span class="turn-now ${bar.turn.side}">${bar.turn.who} <span class="act ${esc(bar.turn.type)}">${esc(bar.turn.type)}</span></span>`
        : `<span class="turn-now">${esc(bar.phase)}</span>`;
      // A spectator has no side of their own.
      html += bar.side
        ? `<span class="live-status">You are <b>${bar.side === 'blue' ? 'Blue side' : 'Red side'}</b>` +
          `${bar.localRole ? `, <b>${bar.localRole}</b>` : ''}</span>`
        : '<span class="live-status">Spectating</span>';
      html += '<span class="spacer"></span>';
      if (bar.seconds > 0) html += `<span class="timer">${bar.seconds}s</span>`;
      return html;
    }
  }
}

function renderTurnbar(m) {
  const bar = $('#turnbar');
  setHtml(bar, turnbarHtml(m.bar));
  if (m.bar.kind !== 'order') return;
  // Centre the current chip inside the strip only (scrollIntoView would also scroll the page),
  // at the next frame so that reading its position costs no extra layout now.
  requestAnimationFrame(() => {
    const strip = bar.querySelector('.steps');
    const now = strip && strip.querySelector('.now');
    if (now) strip.scrollLeft = now.offsetLeft - strip.offsetLeft - (strip.clientWidth - now.offsetWidth) / 2;
  });
}
