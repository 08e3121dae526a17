// The redraw: `send` runs an action through `update`, then `render` draws what it changed from
// one model, and only then the link is written. Only `render` decides what to redraw.
'use strict';

function send(action) {
  const what = update(action);
  if (!what) return;
  render(what);
  writeLink();
}

// Redraws the whole page, or one part of it: "top", "turnbar", "advisor", "preview", "drawer",
// "about", "notice". The keyboard focus stays where the player works.
function render(what = 'all') {
  const focus = focusMark();
  draw(what);
  refocus(focus);
  if (later.size) laterSoon();
}

// Writes the items a redraw left for later (cards below the fold) once this frame is painted:
// the display-frame callback runs before the paint, the timeout it sets after it.
let laterPending = false;
function laterSoon() {
  if (laterPending) return;
  laterPending = true;
  requestAnimationFrame(() => setTimeout(() => {
    laterPending = false;
    const focus = focusMark();
    writeLater();
    refocus(focus);
  }));
}

function draw(what) {
  const m = model();
  switch (what) {
    case 'top':
      return renderTop(m);
    case 'turnbar':
      return renderTurnbar(m);
    case 'advisor':
      return renderAdvisor(m);
    case 'preview':
      // Pointer movement: at most one evaluation per display frame.
      return previewSoon();
    case 'drawer':
      return renderDrawer(m);
    case 'notice':
      return renderNotice(m);
    case 'about':
      return renderAbout(m);
    default: {
      renderTop(m);
      renderNotice(m);
      renderTurnbar(m);
      renderBoard(m);
      renderAdvisor(m);
      renderGrid(m);
      renderDrawer(m);
      renderAbout(m);
    }
  }
}

// The focused element as its container (the nearest ancestor with an id), its data attributes
// and its place among the container's focusable elements; null when nothing has the focus.
const FOCUSABLE = 'button, input, select, [tabindex]';
function focusMark() {
  const el = document.activeElement;
  if (!el || el === document.body) return null;
  const box = el.parentElement && el.parentElement.closest('[id]');
  if (!box) return null;
  const data = [...el.attributes].filter(a => a.name.startsWith('data-'));
  return { el, box: box.id, data, index: [...box.querySelectorAll(FOCUSABLE)].indexOf(el) };
}

// A redraw replaced the focused element: focus the one that took its place, the same control
// by its data attributes, else the one at the same place. One it moved lost the focus: it gets
// it back.
function refocus(mark) {
  if (!mark || document.activeElement === mark.el) return;
  if (mark.el.isConnected) {
    mark.el.focus({ preventScroll: true });
    return;
  }
  const box = document.getElementById(mark.box);
  if (!box) return;
  const sel = mark.data.map(a => `[${a.name}="${CSS.escape(a.value)}"]`).join('');
  const all = [...box.querySelectorAll(FOCUSABLE)];
  const next = (sel && box.querySelector(sel)) || all[Math.min(mark.index, all.length - 1)];
  if (next) next.focus({ preventScroll: true });
}

// The pending display-frame request of the preview card, or 0.
let previewFrame = 0;
function previewSoon() {
  if (previewFrame) cancelAnimationFrame(previewFrame);
  previewFrame = requestAnimationFrame(() => {
    previewFrame = 0;
    drawPreview();
  });
}

// One pointer frame: the preview card against the pick list the advisor shows, whose advice the
// last redraw already asked for.
function drawPreview() {
  const m = model();
  renderPreview(m, pickList(m, m.role).recs);
}
