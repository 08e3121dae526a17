// Input: every handler turns a user event into one action for `send`; nothing here changes `S`.
'use strict';

// Actions by name, for the handlers below and the keyboard.
const act = (id, roleHint) => send({ type: 'act', id, role: roleHint || null });
const undo = () => send({ type: 'undo' });
const redo = () => send({ type: 'redo' });
const openDrawer = id => send({ type: 'info', id });
const closeDrawer = () => send({ type: 'closeDrawer' });
const setMode = mode => send({ type: 'mode', mode });

// "{side}:{index}" of a board slot, as the slots' data attributes carry it.
const slotRef = ref => {
  const [side, i] = String(ref).split(':');
  const index = Number(i);
  return SIDES.includes(side) && Number.isInteger(index) && index >= 0 && index < 5 ? { side, index } : null;
};
const closest = (node, sel) => {
  const el = node instanceof Element ? node : node && node.parentElement;
  return el ? el.closest(sel) : null;
};

// Clicks dispatch on the first data attribute present, in this order.
const CLICKS = [
  ['mode', v => ({ type: 'mode', mode: v })],
  ['seq', v => ({ type: 'order', seq: v })],
  ['seqConfirm', v => ({ type: 'order', seq: v, confirmed: true })],
  ['dismiss', () => ({ type: 'dismiss' })],
  ['freeSide', v => ({ type: 'freeSide', side: v })],
  ['freeType', v => ({ type: 'freeType', kind: v })],
  ['tab', v => ({ type: 'tab', tab: v })],
  ['advise', v => ({ type: 'advise', side: v })],
  ['rolePick', v => ({ type: 'role', role: v })],
  ['roleFilter', v => ({ type: 'filterRole', role: v })],
  ['expand', v => ({ type: 'expand', key: v })],
  ['act', (v, d) => ({ type: 'act', id: v, role: d.role || null })],
  ['star', v => ({ type: 'star', id: v })],
  ['clear', v => ({ type: 'clear', ref: slotRef(v) })],
  ['info', v => ({ type: 'info', id: v })],
  ['target', v => ({ type: 'target', ref: slotRef(v) })],
  ['banBox', v => ({ type: 'banBox', side: v })],
  ['champ', v => ({ type: 'champ', id: v })],
  ['about', v => ({ type: 'about', open: v === 'open' })],
];
const BUTTONS = { undo: { type: 'undo' }, reset: { type: 'reset' }, 'drawer-close': { type: 'closeDrawer' } };

function onClick(e) {
  const el = closest(e.target, 'button, [data-target], [data-info], [data-ban-box]');
  if (!el) return;
  const d = el.dataset;
  const searched = S.filter.text !== '';
  const hit = CLICKS.find(([key]) => d[key] !== undefined);
  if (hit) send(hit[1](d[hit[0]], d));
  else if (Object.hasOwn(BUTTONS, el.id)) send(BUTTONS[el.id]);
  // A pick or ban clears the search; the box takes the focus back for the next name. An empty
  // ban box leads there too: the next champion typed is the ban.
  if ((searched && S.filter.text === '') || d.banBox !== undefined) $('#search').focus();
}

// Enter in the search box acts on the first champion shown that is still free, as a click would.
function onSearchKey(e) {
  if (e.key !== 'Enter') return;
  e.preventDefault();
  const tile = $('#grid .champ:not(.taken)');
  if (tile) send({ type: 'champ', id: tile.dataset.champ });
}

// A right click on a champion (a grid tile, taken or not, a board portrait or a banned one) opens
// its details.
function onContextMenu(e) {
  const el = closest(e.target, '[data-champ], [data-info]');
  if (!el) return;
  e.preventDefault();
  openDrawer(el.dataset.champ || el.dataset.info);
}

// A champion already taken is no candidate: the preview shows none for it.
function onGridOver(e) {
  const tile = closest(e.target, '[data-champ]:not(.taken)');
  send({ type: 'preview', id: tile ? tile.dataset.champ : null });
}

function onGridLeave() {
  send({ type: 'leaveGrid' });
}

function onDragStart(e) {
  const el = closest(e.target, '[data-drag]');
  if (el) e.dataTransfer.setData('text/plain', el.dataset.drag);
}

// Highlighting the slot under a drag is the pointer's own feedback, not a change of the draft.
function onDragOver(e) {
  const el = closest(e.target, '[data-drop]');
  if (!el || S.mode !== 'manual') return;
  e.preventDefault();
  el.classList.add('drag-over');
}

function onDragLeave(e) {
  const el = closest(e.target, '[data-drop]');
  if (el) el.classList.remove('drag-over');
}

function onDrop(e) {
  const el = closest(e.target, '[data-drop]');
  if (!el) return;
  e.preventDefault();
  el.classList.remove('drag-over'); // a drop that changes nothing leaves the slot's node in place
  send({ type: 'swap', src: slotRef(e.dataTransfer.getData('text/plain')), dst: slotRef(el.dataset.drop) });
}

function onKey(e) {
  if (e.key === 'Escape') {
    // Consumed here, Escape must not also clear the search box.
    if (S.about || (S.notice && S.notice.seq) || S.drawerId || S.target) e.preventDefault();
    send({ type: 'escape' });
    return;
  }
  const focus = document.activeElement;
  // Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo; in an empty search box, which has nothing of its
  // own to undo, they act on the draft.
  const ctrl = e.ctrlKey || e.metaKey;
  const z = e.key === 'z' || e.key === 'Z';
  const undoKey = ctrl && z && !e.shiftKey;
  const redoKey = ctrl && ((z && e.shiftKey) || e.key === 'y' || e.key === 'Y');
  const emptySearch = focus && focus.id === 'search' && !focus.value;
  if (focus && ['INPUT', 'SELECT', 'TEXTAREA'].includes(focus.tagName) && !((undoKey || redoKey) && emptySearch)) return;
  if (e.key === '/') {
    e.preventDefault();
    $('#search').focus();
  } else if (undoKey || redoKey) {
    e.preventDefault();
    if (undoKey) undo();
    else redo();
  } else if ((e.key === 'Enter' || e.key === ' ') && focus && focus.getAttribute('role') === 'button' && focus.tagName !== 'BUTTON') {
    // Board slots and ban boxes act like buttons.
    e.preventDefault();
    focus.click();
  }
}

document.addEventListener('click', onClick);
document.addEventListener('contextmenu', onContextMenu);
document.addEventListener('dragstart', onDragStart);
document.addEventListener('dragover', onDragOver);
document.addEventListener('dragleave', onDragLeave);
document.addEventListener('drop', onDrop);
document.addEventListener('keydown', onKey);
// A portrait that cannot be loaded removes itself and leaves the initials (error does not bubble).
document.addEventListener('error', e => {
  if (e.target && e.target.tagName === 'IMG' && e.target.parentElement && e.target.parentElement.classList.contains('portrait')) e.target.remove();
}, true);
$('#grid').addEventListener('pointerover', onGridOver);
$('#grid').addEventListener('pointerleave', onGridLeave);
$('#search').addEventListener('input', e => send({ type: 'search', text: e.target.value }));
$('#search').addEventListener('keydown', onSearchKey);
$('#sort').addEventListener('change', e => send({ type: 'sort', sort: e.target.value }));
$('#pool-only').addEventListener('change', e => send({ type: 'poolOnly', on: e.target.checked }));
$('#owned-only').addEventListener('change', e => send({ type: 'ownedOnly', on: e.target.checked }));
