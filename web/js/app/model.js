// The adapter: once per redraw `adapt` turns the state (the manual board or the live session)
// into the one model every view reads: the draft shown and given to the engine, the current
// step, taken champions, board rows, bans, the advised side and the engine's advice for the draft.
// No view asks which mode it is in. Pure: reads its arguments, the clock (through Live.toDraft) and
// the engine.
'use strict';

// ───────────────────────────── manual board ─────────────────────────────

function manualStep(state) {
  if (state.seq === 'free') return { side: state.free.side, type: state.free.type };
  return SEQUENCES[state.seq][state.step] || null;
}

function manualTaken(state) {
  const taken = new Set();
  for (const side of SIDES) {
    for (const id of state.picks[side]) if (id) taken.add(id);
    for (const id of state.bans[side]) taken.add(id);
  }
  return taken;
}

// Whether the side facing `side` still has a pick to make after the current step.
function enemyCanRespond(state, side) {
  const foe = other(side);
  if (state.seq === 'free') return state.picks[foe].some(id => !id);
  return SEQUENCES[state.seq].slice(state.step + 1).some(st => st.type === 'pick' && st.side === foe);
}

// ───────────────────────────── live session ─────────────────────────────

function liveDraftOf(live) {
  return live && live.session ? Live.toDraft(live.session) : null;
}

// The champ select on the board: the live one, or the last one kept after the client closed
// (nothing is in progress in a kept one).
function shownDraft(state, live) {
  const d = liveDraftOf(live);
  if (d || !state.keptSession) return d;
  const kept = Live.toDraft(state.keptSession);
  return kept && { ...kept, turn: null, timeLeft: 0 };
}

function currentStep(state, live) {
  if (state.mode !== 'live') return manualStep(state);
  const d = shownDraft(state, live);
  return d && d.turn ? { side: d.turn.side, type: d.turn.type } : null;
}

const PHASE_LABEL = {
  PLANNING: 'Declaring intents',
  BAN_PICK: 'Bans & picks',
  FINALIZATION: 'Finalization',
  GAME_STARTING: 'Game starting',
};

function phaseLabel(phase) {
  if (!phase) return 'Champ select';
  return PHASE_LABEL[phase] || phase;
}

// ───────────────────────────── the model ─────────────────────────────

const emptySlot = () => ({ id: null });

// The draft as every view sees it. Fields:
//   editable   the page changes this draft (the manual board); the live draft is read-only
//   step       {side, type} to act on now, or null
//   rows       five {role, blue, red}; a slot has `id` and, live, `hover`, `inferred`, `local`
//   bans       {blue, red} in ban order; taken: ids no longer pickable or bannable; banned: the bans
//   side       the advised side; own: the player's side in a live champ select, else null
//   open       roles open on the advised side; role: the role the advisor works on
//   draft      the engine's draft record for the advised side
//   advice     the engine's advice for it (`Engine.advise`: picks by role, with the pool filter
//              when the player asked for it, and bans), asked on first read; see adviceFor
//   target     the selected empty slot {side, index}, or null
//   localHover the champion the player hovers in the live champ select, or null
//   advise     the advising choice ("auto", "blue", "red"), or null when the side is given
//   bar        what the turn bar says: {kind: "free" | "order" | "waiting" | "idle" | "live", ...}
//   app        the desktop app: {available, connected, phase, version}; owned: the account's champions or null
//   game       the game's current version as learnt ({version, from}) or null; dataAge: Engine.dataAge
//              of it, null unless the game has moved past the statistics
//   notice     a short message above the board ({text}, or {text, seq} asking to switch order), or null
//   and the view settings of the state: seq, tab, filter, sort, expanded, pool, poolOnly, ownedOnly,
//   previewId, drawerId, about
function adapt(state, live) {
  const m = state.mode === 'live' ? liveModel(state, live, shownDraft(state, live)) : manualModel(state);
  m.mode = state.mode;
  m.banned = new Set([...m.bans.blue, ...m.bans.red]);
  m.open = ROLES.filter((role, i) => !m.rows[i][m.side].id);
  m.role = adviceRole(state, m);
  m.app = {
    available: !!(live && live.available),
    connected: !!(live && live.connected),
    phase: live ? live.phase : '',
    version: live && live.version ? live.version : '',
  };
  m.game = state.game;
  m.dataAge = state.game ? Engine.dataAge(state.game.version) : null;
  m.owned = live && live.owned ? live.owned : null;
  m.ownedToggle = m.mode === 'live' && !!m.owned;
  // What the user set for the views themselves.
  for (const k of ['seq', 'tab', 'filter', 'sort', 'expanded', 'pool', 'poolOnly', 'ownedOnly', 'previewId', 'drawerId', 'about', 'notice']) m[k] = state[k];
  Object.defineProperty(m, 'advice', { get: () => adviceFor(m.draft, m.poolOnly && m.pool.size > 0) });
  return m;
}

// The engine's advice for a draft (with the ban list at 20), asked once per draft and pool filter:
// the redraw's views and every pointer frame until the draft changes share it. A draft is the same
// when its picks, bans, pool, mastery and the catalogue (which only grows) are.
const ADVICE_BANS = 20;
let advised = { key: null, mastery: null, byPool: new Map() };
function adviceFor(draft, poolOnly) {
  const key = JSON.stringify([draft.side, draft.blue, draft.red, draft.bans, draft.enemyCanRespond,
    draft.pool ? [...draft.pool] : null, catalogue().length]);
  const mastery = draft.mastery || null;
  if (advised.key !== key || advised.mastery !== mastery) advised = { key, mastery, byPool: new Map() };
  let advice = advised.byPool.get(poolOnly);
  if (!advice) advised.byPool.set(poolOnly, (advice = Engine.advise(draft, { limit: ADVICE_BANS, poolOnly })));
  return advice;
}

function manualModel(state) {
  const step = manualStep(state);
  const side = state.advise !== 'auto' ? state.advise : step ? step.side : 'blue';
  const slots = s => state.picks[s].map((id, i) => ({ id, role: ROLES[i] }));
  const bar = state.seq === 'free'
    ? { kind: 'free', side: state.free.side, type: state.free.type }
    : { kind: 'order', steps: SEQUENCES[state.seq], index: state.step, step };
  return {
    editable: true,
    step,
    rows: ROLES.map((role, i) => ({ role, blue: { id: state.picks.blue[i] }, red: { id: state.picks.red[i] } })),
    bans: { blue: state.bans.blue.slice(), red: state.bans.red.slice() },
    taken: manualTaken(state),
    side,
    own: null,
    draft: {
      side,
      blue: slots('blue'),
      red: slots('red'),
      bans: [...state.bans.blue, ...state.bans.red],
      pool: state.pool.size ? state.pool : null,
      enemyCanRespond: enemyCanRespond(state, side),
    },
    target: state.target,
    localHover: null,
    localRole: null,
    advise: state.advise,
    bar,
  };
}

function liveModel(state, live, d) {
  const pool = state.pool.size ? state.pool : null;
  const rows = ROLES.map(role => ({ role, blue: emptySlot(), red: emptySlot() }));
  if (!d) {
    // No champ select: nothing is drafted, nothing can be changed.
    const connected = !!(live && live.connected);
    return {
      editable: false,
      step: null,
      rows,
      bans: { blue: [], red: [] },
      taken: new Set(),
      side: 'blue',
      own: null,
      draft: { side: 'blue', blue: [], red: [], bans: [], pool, mastery: live ? live.mastery : null, enemyCanRespond: true },
      target: null,
      localHover: null,
      localRole: null,
      advise: null,
      bar: connected ? { kind: 'idle', summoner: live.summoner, phase: live.phase } : { kind: 'waiting' },
    };
  }
  const own = Engine.placeSeats(d.mine, false);
  const enemy = Engine.placeSeats(d.theirs, true);
  ROLES.forEach((_, i) => {
    rows[i][d.side] = own[i] || emptySlot();
    rows[i][d.enemy] = enemy[i] || emptySlot();
  });
  // The player's role: the assigned one, else the row their champion (locked or hovered) went to.
  const localAt = own.findIndex(seat => seat && seat.local);
  const localShows = localAt >= 0 && (own[localAt].id || own[localAt].hover);
  const spectator = !d.local;
  // Bans and locked picks are taken; hovers are not.
  const taken = new Set([...d.bans.blue, ...d.bans.red]);
  for (const seat of [...d.mine, ...d.theirs]) if (seat.id) taken.add(seat.id);
  const kept = !live.session;
  let bar;
  if (kept && !live.connected) bar = { kind: 'closed' };
  else if (kept) bar = { kind: 'idle', summoner: live.summoner, phase: live.phase };
  // A lost connection keeps the last session on the board, the turn bar waits for the client.
  else if (!live.connected) bar = { kind: 'waiting' };
  else {
    const who = t => (t.mine ? 'Your turn' : spectator ? (t.side === 'blue' ? 'Blue' : 'Red') : t.side === d.side ? 'Ally' : 'Enemy');
    bar = {
      kind: 'live',
      demo: !!live.demo,
      turn: d.turn ? { side: d.turn.side, type: d.turn.type, who: who(d.turn) } : null,
      phase: phaseLabel(d.phase),
      side: spectator ? null : d.side,
      localRole: d.localRole,
      seconds: d.isInfinite ? 0 : Math.max(0, Math.ceil(d.timeLeft / 1000)),
    };
  }
  return {
    editable: false,
    step: d.turn ? { side: d.turn.side, type: d.turn.type } : null,
    rows,
    bans: { blue: d.bans.blue.slice(), red: d.bans.red.slice() },
    taken,
    side: d.side,
    own: spectator ? null : d.side,
    draft: {
      side: d.side,
      // The roles are the board's, so the advice and the board agree. A teammate's hover is that
      // teammate's pick for the advice; the player's own hover is not.
      [d.side]: own.map((seat, i) => seat && { id: seat.id || (seat.local ? null : seat.hover) || null, role: ROLES[i] }).filter(Boolean),
      [d.enemy]: d.theirs.map(seat => ({ id: seat.id || null, role: null })),
      bans: [...d.bans.blue, ...d.bans.red],
      pool,
      mastery: live.mastery,
      enemyCanRespond: d.enemyCanRespond,
    },
    target: null,
    localHover: d.localHover,
    localRole: d.localRole || (localShows ? ROLES[localAt] : null),
    advise: null,
    bar,
  };
}

// The role the advisor works on: the player's live role, the targeted slot's, the chosen role
// while open, the first open role, the chosen role, else "Top".
function adviceRole(state, m) {
  if (m.localRole && m.open.includes(m.localRole)) return m.localRole;
  if (m.target && m.target.side === m.side) return ROLES[m.target.index];
  if (state.role && m.open.includes(state.role)) return state.role;
  if (m.open.length) return m.open[0];
  return state.role || 'Top';
}

// The model of the present state.
function model() {
  return adapt(S, liveState());
}
