// The notice above the board: a broken link's summary, or the question before a change of order
// empties the board.
'use strict';

function renderNotice(m) {
  const box = $('#notice');
  const n = m.notice;
  box.hidden = !n;
  if (!n) {
    setHtml(box, '');
    return;
  }
  const buttons = n.seq
    ? `<button data-seq-confirm="${esc(n.seq)}">Switch</button><button class="ghost" data-dismiss>Keep this draft</button>`
    : '<button class="ghost" data-dismiss title="Dismiss">OK</button>';
  setHtml(box, `<span>${esc(n.text)}</span>${buttons}`);
}
