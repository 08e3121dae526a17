// The top bar: mode and order switches, the live button and dot, the "You" markers, the patch box
// and, once the game is known to be past the statistics, the data-age line.
'use strict';

function renderTop(m) {
  document.querySelectorAll('[data-mode]').forEach(el => el.classList.toggle('active', el.dataset.mode === m.mode));
  document.querySelectorAll('[data-seq]').forEach(el => el.classList.toggle('active', el.dataset.seq === m.seq));
  document.querySelectorAll('.manual-only').forEach(el => {
    el.style.visibility = m.editable ? '' : 'hidden';
  });
  const btn = $('#live-btn');
  btn.disabled = !m.app.available;
  btn.title = m.app.available ? 'Read your League Client champ select' : 'Run the lol.qorv desktop app to read your League Client';
  $('#download').hidden = m.app.available;
  const dot = $('#live-dot');
  dot.className = 'dot';
  if (m.app.connected) dot.classList.add(m.app.phase === 'ChampSelect' ? 'on' : 'wait');
  for (const side of SIDES) $(`#you-${side}`).hidden = m.own !== side;
  const src = Engine.dataSource();
  const rank = src.rank.replace('_plus', '+');
  setHtml($('#patch'),
    `<b>Patch ${esc(src.patches.join(' + '))}</b><br>` +
    `${esc(rank.charAt(0).toUpperCase() + rank.slice(1))} · ${catalogue().length} champions`);
  $('#data-age').hidden = !m.dataAge;
  const age = m.dataAge ? m.dataAge.text : '';
  if ($('#data-age').textContent !== age) $('#data-age').textContent = age;
}
