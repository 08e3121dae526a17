// The advisor panel, teams tab, champion grid and details drawer in a real browser.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage, openManual, listsWritten, shot } = require('./harness');

let env;
let page;
usePage((e, p) => { env = e; page = p; });

// Ranked, red to pick second (step 12): blue Aatrox top, red Zed jungle, ten bans.
const MID_DRAFT = '#ranked.12.Aatrox,,,,.,Zed,,,.Yasuo,Yone,Darius,Garen,Teemo.Lux,Jinx,Thresh,LeeSin,Vayne';
const texts = sel => page.$$eval(sel, els => els.map(el => el.textContent.trim()));
const cardScores = () => page.$$eval('#advice > .rec .score', els => els.map(el => Number(el.textContent)));

test('the picks tab ranks cards by score, explains them and keeps "why?" open across redraws', async () => {
  await openManual(page, env.base, MID_DRAFT);
  assert.equal(await page.textContent('#advisor-for'), 'Advising RedTurnBlueRed');
  assert.deepEqual(await texts('#role-pick .chip.active'), ['Top']);
  assert.deepEqual(await page.$$eval('#role-pick .chip', els => els.map(el => el.title)),
    ['Open role', 'Already filled', 'Open role', 'Open role', 'Open role']);
  const scores = await cardScores();
  assert.equal(scores.length > 5 && scores.length <= 25, true);
  assert.deepEqual(scores, [...scores].sort((a, b) => b - a));
  assert.deepEqual(await texts('#advice > .rec .rank'), scores.map((_, i) => String(i + 1)));
  assert.equal(await page.$$eval('#advice > .rec', cards => cards.every(c => c.querySelector('.reason'))), true);
  // Red acts and is advised: every card offers "Pick" for the advised role.
  assert.deepEqual(await page.$$eval('#advice > .rec [data-act]', bs => [...new Set(bs.map(b => `${b.textContent}:${b.dataset.role}`))]), ['Pick:Top']);

  await page.click('#advice > .rec >> nth=0 >> [data-expand]');
  const groups = await texts('#advice > .rec >> nth=0 >> .bd-group h4');
  assert.equal(groups.length > 0, true);
  assert.equal(groups.every(g => ['Meta', 'Lane', 'Counters', 'Vs their comp', 'Team fit', 'Synergy', 'Blind pick', 'Comfort'].includes(g)), true);
  assert.equal(await page.textContent('#advice > .rec >> nth=0 >> [data-expand]'), 'hide');
  await page.click('[data-tab="teams"]');
  await page.click('[data-tab="picks"]');
  assert.equal(await page.$$eval('#advice > .rec', cards => cards[0].querySelector('.breakdown') !== null), true);
  await shot(page, 'advisor-picks');
  await page.click('#advice > .rec >> nth=0 >> [data-expand]');
  assert.equal(await page.$('#advice .breakdown'), null);
});

// Cards keep their nodes across redraws; what they show must still be this draft's answer. Each
// card against the engine asked afresh: rank, name, score, "Pick" button for the advised role.
test('kept card nodes show the new draft: ranks, scores and Pick buttons', async () => {
  await openManual(page, env.base, MID_DRAFT.replace('#ranked.12.', '#free.0.'));
  const check = async () => (await listsWritten(page), page.evaluate(() => {
    const m = model();
    const want = Engine.recommendWithOffMeta(m.draft, m.role).main.slice(0, 25);
    const cards = [...document.querySelectorAll('#advice > .rec')];
    const acts = m.step.side === 'red' && m.step.type === 'pick';
    const shown = cards.map(c => [c.querySelector('.rank').textContent, c.querySelector('.nm').dataset.info,
      Number(c.querySelector('.score').textContent), c.querySelector('[data-act]') ? `${c.querySelector('[data-act]').dataset.act}:${c.querySelector('[data-act]').dataset.role}` : '']);
    const expect = want.map((r, i) => [String(i + 1), r.id, Math.round(r.score), acts ? `${r.id}:${m.role}` : '']);
    const kept = cards.filter(c => c.kept).length;
    cards.forEach(c => { c.kept = true; });
    return { shown, expect, kept };
  }));
  await page.click('[data-advise="red"]');
  await page.click('[data-free-side="red"]');
  let r = await check();
  assert.deepEqual(r.shown, r.expect);
  // Blue adds a jungler: red's top scores and order move, and most cards keep their nodes.
  await page.click('[data-free-side="blue"]');
  r = await check();
  assert.deepEqual(r.shown, r.expect, 'no Pick buttons on blue\'s turn');
  assert.equal(r.kept, r.shown.length, 'the same draft keeps every card');
  await page.evaluate(() => { S.target = { side: 'blue', index: 1 }; });
  await page.click('[data-champ="Sejuani"]');
  await page.click('[data-free-side="red"]');
  r = await check();
  assert.deepEqual(r.shown, r.expect);
  assert.equal(r.kept > 10, true, `cards kept: ${r.kept}`);
  await page.click('[data-free-type="ban"]');
  await page.click('[data-tab="picks"]');
  r = await check();
  assert.deepEqual(r.shown, r.expect, 'no Pick buttons on a ban step');
});

// A redraw writes the first screen of cards; the rest of the 25 follow after the paint. Until then
// a later card that stays keeps its node as it was and a new one waits: no card shows twice.
test('a redraw writes the first screen of cards at once and the rest after the paint', async () => {
  await openManual(page, env.base, MID_DRAFT);
  const gap = await page.evaluate(() => {
    const ids = () => [...document.querySelectorAll('#advice > .rec .nm')].map(b => b.dataset.info);
    const before = ids();
    S.picks.red[0] = 'Ornn'; // red's top filled: the advised role and every card change
    render();
    return { before, during: ids(), pending: later.size };
  });
  assert.equal(gap.before.length, 25);
  assert.equal(gap.pending, 1);
  assert.equal(gap.during.length < 25 && gap.during.length >= 8, true, `${gap.during.length} cards in the gap`);
  assert.equal(new Set(gap.during).size, gap.during.length);
  await listsWritten(page);
  const after = await page.evaluate(() => {
    const m = model();
    return {
      shown: [...document.querySelectorAll('#advice > .rec .nm')].map(b => b.dataset.info),
      want: m.advice.picks[m.role].main.slice(0, 25).map(r => r.id),
    };
  });
  assert.deepEqual(after.shown, after.want);
  assert.deepEqual(after.shown.slice(0, 8), gap.during.slice(0, 8), 'the first screen was right at once');
});

test('the off-meta ideas follow the fifth card, or the last one when there are fewer', async () => {
  await openManual(page, env.base, MID_DRAFT);
  const order = main => page.evaluate(n => {
    const real = Engine.advise;
    Engine.advise = (draft, opts) => {
      const res = real(draft, opts);
      const picks = {};
      // A record makes its parts on first read: a copy takes them from toJSON.
      for (const role of ROLES) {
        const list = res.picks[role];
        picks[role] = { main: list.main.slice(0, n), ideas: [{ ...list.main[n].toJSON(), offMeta: true }] };
      }
      return { picks, bans: res.bans };
    };
    // The page asks once per draft: a draft not advised before gets this answer.
    S.bans.blue[4] = n === 3 ? 'Zilean' : 'Ziggs';
    try {
      render();
    } finally {
      Engine.advise = real;
    }
    return [...document.querySelectorAll('#advice > :not(.scale-note)')].map(el => el.className + (el.querySelector('.rank') ? el.querySelector('.rank').textContent : ''));
  }, main);
  assert.deepEqual(await order(3), ['rec1', 'rec2', 'rec3', 'ideas◇']);
  assert.deepEqual(await order(7), ['rec1', 'rec2', 'rec3', 'rec4', 'rec5', 'ideas◇', 'rec6', 'rec7']);
  await page.evaluate(() => { S.bans.blue[4] = 'Teemo'; render(); });
});

test('filled roles: the hint while another role is open, no pick advice once all are filled', async () => {
  await openManual(page, env.base, MID_DRAFT);
  // A target left on red's jungle after Zed was dragged there.
  await page.evaluate(() => { S.target = { side: 'red', index: 1 }; S.previewId = 'Ahri'; render(); });
  assert.deepEqual(await texts('#role-pick .chip.active'), ['Jungle']);
  assert.equal(await page.textContent('#advice'), 'Jungle is already filled. Pick another role above.');
  assert.equal(await page.isVisible('#preview'), true, 'the preview still shows');
  await page.evaluate(() => { S.target = null; S.previewId = null; render(); });

  await openManual(page, env.base, '#ranked.20.Aatrox,Vi,Ahri,Jhin,Nami.Garen,Zed,Syndra,Caitlyn,Lulu.,,,,.,,,,');
  await page.click('[data-advise="red"]');
  assert.equal(await page.textContent('#advisor-for b'), 'Red');
  const full = 'Your team has filled every role. The Teams tab compares the two drafts.';
  assert.equal(await page.textContent('#advice'), full);
  await page.click('[data-role-pick="Mid"]');
  assert.equal(await page.textContent('#advice'), full);
  assert.equal(await page.$('#advice .rec'), null, 'no card for a filled role');
  await page.setViewportSize({ width: 1366, height: 768 });
  await shot(page, 'advisor-filled-1366');
  await page.setViewportSize({ width: 1440, height: 900 });
});

test('the advised side: "Turn" explained on hover; a chosen side stays through the other side\'s steps', async () => {
  await openManual(page, env.base, '#ranked.10.,,,,.,,,,.Yasuo,Yone,Darius,Garen,Teemo.Lux,Jinx,Thresh,LeeSin,Vayne');
  assert.equal(await page.getAttribute('[data-advise="auto"]', 'title'), 'Advise the side whose turn it is');
  await page.click('[data-advise="blue"]');
  // Blue picks, then red picks twice: the advice stays with Blue.
  for (let i = 0; i < 3; i++) {
    await page.click('#grid .champ:not(.taken) >> nth=0');
    assert.equal(await page.textContent('#advisor-for b'), 'Blue', `after step ${11 + i}`);
  }
  assert.equal(await page.getAttribute('[data-advise="blue"]', 'class'), 'active');
  await page.click('[data-advise="auto"]');
});

test('"My pool only" restricts to a non-empty pool; buttons only when the advised side acts', async () => {
  await openManual(page, env.base, MID_DRAFT);
  const all = (await cardScores()).length;
  await page.check('#pool-only');
  assert.equal((await cardScores()).length, all, 'an empty pool does not restrict');
  await page.evaluate(() => { S.pool = new Set(['Garen', 'Ornn', 'Ahri']); render(); });
  assert.deepEqual((await texts('#advice > .rec .nm')).sort(), ['Ornn']);
  await page.evaluate(() => { S.pool = new Set(['Ahri']); render(); });
  assert.equal(await page.textContent('#advice'), 'No champions left for Top in your pool.');
  await page.evaluate(() => { S.pool = new Set(); render(); });
  await page.uncheck('#pool-only');

  await page.click('[data-advise="blue"]');
  assert.equal(await page.textContent('#advisor-for b'), 'Blue');
  assert.equal((await cardScores()).length > 0, true);
  assert.equal(await page.$('#advice [data-act]'), null, 'blue does not act now');
  await page.click('[data-advise="auto"]');
  assert.equal(await page.textContent('#advisor-for b'), 'Red');
});

test('the bans tab lists twenty threats with Ban buttons on a ban step only', async () => {
  await openManual(page, env.base, '#ranked.3.,,,,.,,,,.Yasuo,Yone.Lux');
  assert.equal(await page.getAttribute('[data-tab="bans"]', 'class'), 'active', 'a ban step shows the bans tab');
  assert.equal(await page.isHidden('#preview'), true);
  assert.match(await page.textContent('#advice .empty-hint'), /^Threats if the enemy gets them, scored from their side/);
  const cards = await page.$$('#advice > .rec');
  assert.equal(cards.length, 20);
  assert.equal(await page.getAttribute('#advice > .rec .score', 'title'), 'Threat score');
  const threats = await page.$$eval('#advice > .rec .score', els => els.map(el => Number(el.textContent)));
  assert.deepEqual(threats, [...threats].sort((a, b) => b - a));
  assert.deepEqual(await page.$$eval('#advice [data-act]', bs => [...new Set(bs.map(b => `${b.className}:${b.textContent}:${b.dataset.role || ''}`))]),
    ['primary danger:Ban:']);
  assert.equal(await page.isVisible('#role-pick'), false, 'role chips are invisible off the picks tab');
  await shot(page, 'advisor-bans');

  await openManual(page, env.base, MID_DRAFT);
  await page.click('[data-tab="bans"]');
  await listsWritten(page);
  assert.equal((await page.$$('#advice > .rec')).length, 20);
  assert.equal(await page.$('#advice [data-act]'), null, 'no Ban button on a pick step');
});

test('the teams tab compares both sides, with the curve card only when both have picks', async () => {
  await openManual(page, env.base, '#ranked.13.Aatrox,Vi,,,.,,,,.,,,,.,,,,');
  await page.click('[data-tab="teams"]');
  assert.equal(await page.isHidden('#advisor-controls'), true);
  assert.deepEqual(await texts('#advice .team-card h3'), ['Blue team 2/5', 'Red team']);
  assert.equal(await page.textContent('#advice .team-card.red .empty-hint'), 'No picks yet.');
  assert.equal(await page.$('#advice .curve-card'), null);
  assert.equal((await page.$$('#advice .team-card.blue .statbar')).length, 8);
  assert.match(await page.textContent('#advice .team-card.blue .dmg-legend'), /^AD 100%AP 0%True 0%$/);

  await page.evaluate(() => { S.picks.red = ['Garen', 'Sejuani', 'Syndra', null, null]; render(); });
  assert.doesNotMatch(await page.textContent('#advice .wincon'), /stack armor/, 'two physical picks are not enough');
  await page.evaluate(() => { S.picks.blue[2] = 'Talon'; render(); });
  const lines = await texts('#advice .wincon > div');
  assert.equal(lines.includes('Red can stack armor: Blue is 100% physical.'), true, lines.join('\n'));
  assert.equal(lines.filter(l => / plays best as /.test(l)).length, 2);
  await shot(page, 'advisor-teams');

  // Strength 3 lies on the dashed middle line; 1 and 5 at the chart's margins.
  const points = await page.evaluate(() => {
    const real = Engine.teamReport;
    Engine.teamReport = (draft, side) => ({ ...real(draft, side), curve: side === 'blue' ? [3, 3, 3] : [1, 3, 5] });
    try {
      render();
    } finally {
      Engine.teamReport = real;
    }
    const svg = document.querySelector('.curve-card svg');
    return {
      line: svg.querySelector('line').getAttribute('y1'),
      blue: svg.querySelectorAll('polyline')[0].getAttribute('points'),
      red: [...svg.querySelectorAll('circle')].slice(3).map(c => `${c.getAttribute('cx')},${c.getAttribute('cy')}`).join(' '),
    };
  });
  assert.deepEqual(points, { line: '60', blue: '18,60 120,60 222,60', red: '18,102 120,60 222,18' });
  await page.evaluate(() => { S.picks = { blue: [null, null, null, null, null], red: [null, null, null, null, null] }; render(); });
  assert.equal(await page.textContent('#advice'), 'Pick some champions to compare the two teams.');
});

test('the grid searches labels and classes, sorts by tier and score, and greys taken tiles', async () => {
  await openManual(page, env.base, MID_DRAFT);
  const shown = () => page.$$eval('#grid [data-champ]', els => els.map(el => el.dataset.champ));
  await page.fill('#search', 'knock');
  const knock = await shown();
  const flagged = await page.evaluate(() => catalogue().filter(id => ['knockup', 'knockupUser'].some(f => Engine.champs[id].flagSet.has(f))));
  assert.deepEqual(knock.slice().sort(), flagged.slice().sort());
  assert.equal(knock.length > 0, true);
  await page.fill('#search', '  MAGE ');
  const mages = await shown();
  assert.equal(mages.length > 0, true);
  // "mage" is a class word: every mage subclass, not only the classes whose name holds the word.
  assert.equal(await page.evaluate(ids => ids.every(id => ['Burst', 'Battlemage', 'Artillery'].includes(Engine.champs[id].cls)), mages), true);
  await page.fill('#search', 'zzzz');
  assert.equal(await page.textContent('#grid'), 'No champion matches.');
  await page.fill('#search', '');

  await page.evaluate(() => Engine.addChampion('Newcomer', { key: 99998, name: 'Aaa Newcomer', title: 'the new', tags: ['Fighter'], info: {}, roles: {}, ban: 0 }));
  await page.selectOption('#sort', 'tier');
  const tiers = await page.$$eval('#grid [data-champ]', els => els.map(el => {
    const best = Math.min(...ROLES.map(r => ({ S: 0, A: 1, B: 2, C: 3, D: 4 })[Engine.tiers[r][el.dataset.champ]] ?? 9));
    return [best, el.dataset.champ];
  }));
  assert.deepEqual(tiers.map(t => t[0]), tiers.map(t => t[0]).sort((a, b) => a - b));
  assert.deepEqual(tiers[tiers.length - 1], [9, 'Newcomer'], 'untiered champions come last');

  await page.selectOption('#sort', 'score');
  const badges = await page.$$eval('#grid [data-champ]', els => els.map(el => (el.querySelector('.sc') ? Number(el.querySelector('.sc').textContent) : -1)));
  assert.deepEqual(badges, [...badges].sort((a, b) => b - a));
  assert.equal(badges[0] > 0, true);
  // On another tab "Best for role" still ranks by the advised role.
  await page.click('[data-tab="teams"]');
  assert.deepEqual(await page.$$eval('#grid [data-champ]', els => els.map(el => (el.querySelector('.sc') ? Number(el.querySelector('.sc').textContent) : -1))), badges);
  await page.click('[data-tab="picks"]');
  await page.click('[data-role-filter="ADC"]');
  const adc = await page.$$eval('#grid [data-champ]', els => els.map(el => [el.dataset.champ, !!el.querySelector('.sc')]));
  assert.equal(await page.evaluate(ids => ids.every(([id]) => Engine.champs[id].roles.ADC.viable), adc), true);
  const unscored = adc.filter(([, scored]) => !scored).map(([id]) => id);
  assert.deepEqual(adc.slice(-unscored.length).map(([id]) => id), unscored, 'champions without a score come last');
  assert.deepEqual(unscored, await page.evaluate(() => catalogue().filter(id => model().taken.has(id) && Engine.champs[id].roles.ADC && Engine.champs[id].roles.ADC.viable)));
  assert.equal(unscored.includes('Jinx'), true);
  await page.click('[data-role-filter="All"]');
  await page.selectOption('#sort', 'name');

  // Taken tiles stay in place, greyed; a click shows their details and takes nothing.
  const cls = await page.getAttribute('[data-champ="Yasuo"]', 'class');
  assert.equal(cls, 'champ taken banned');
  const step = await page.evaluate(() => S.step);
  await page.click('[data-champ="Yasuo"]');
  assert.deepEqual(await page.evaluate(() => [S.drawerId, S.step]), ['Yasuo', step]);
  await page.click('#drawer-close');
  await shot(page, 'grid');
});

test('the drawer: draft section and action, taken and estimated champions, matchup lists', async () => {
  await openManual(page, env.base, MID_DRAFT);
  await page.click('[data-champ="Ornn"]', { button: 'right' });
  assert.equal(await page.isVisible('#drawer'), true);
  const heads = await texts('#drawer-body h3');
  assert.deepEqual(heads.slice(0, 6), ['In this draft · Top', 'Roles this patch', 'Damage & power spike', 'Strengths & weaknesses', 'Kit details', 'Profile']);
  assert.equal(await page.textContent('#drawer-body [data-act]'), 'Pick for Red Top');
  assert.match(await page.textContent('#drawer-body .preview .verdict'), /^Score for red Top$/);
  assert.equal((await page.$$('#drawer-body .rating')).length, 17);
  assert.deepEqual(await texts('#drawer-body .roles-table th'), ['Role', 'Share', 'Win', 'Pick', 'Games']);
  const worst = await page.$$eval('#drawer-body .cols2 > div:first-child .mitem', items => items.map(i => [i.querySelector('.why').textContent, i.querySelector('.v').textContent]));
  const best = await page.$$eval('#drawer-body .cols2 > div:last-child .mitem', items => items.map(i => [i.querySelector('.why').textContent, i.querySelector('.v').textContent]));
  for (const [why, v] of [...worst, ...best].filter(([, v]) => !v.startsWith('★'))) {
    assert.match(why, /^\d+\.\d% in Top · [\d,]+ games$/);
    assert.match(v, /^[+\u2212]\d+\.\d$/);
  }
  assert.equal(worst.filter(([, v]) => !v.startsWith('★')).every(([, v]) => v.startsWith('\u2212')), true);
  assert.equal(best.filter(([, v]) => !v.startsWith('★')).every(([, v]) => v.startsWith('+')), true);
  assert.equal(worst.length + best.length > 0, true);
  await shot(page, 'drawer');

  // The action closes the drawer; the champion is then taken.
  await page.click('#drawer-body [data-act]');
  assert.equal(await page.isHidden('#drawer'), true);
  await page.click('#rows .slot.red [data-info="Ornn"]');
  assert.equal(await page.$('#drawer-body [data-act]'), null);
  assert.equal((await texts('#drawer-body h3')).includes('In this draft · Top'), false);
  await page.click('#drawer-close');
  assert.equal(await page.isHidden('#drawer'), true);

  await page.evaluate(() => {
    Engine.addChampion('Newcomer', { key: 99998, name: 'Newcomer', title: 'the new', tags: ['Mage', 'Support'], info: { attack: 2, defense: 3, magic: 8 }, roles: {}, ban: 0 });
    openDrawer('Newcomer');
  });
  assert.equal(await page.textContent('#drawer-body .dr-head + .dr-actions + p.empty-hint'),
    'New champion: this profile is estimated from Riot\'s tags until the database is updated.');
  assert.equal(await page.textContent('#drawer-body .title'), 'The new');
  assert.equal(await page.$('#drawer-body .tier'), null, 'no tier for a champion added after start');
  await page.keyboard.press('Escape');
  assert.equal(await page.isHidden('#drawer'), true);

  // A curated profile's note stands where the estimate's warning would.
  await page.evaluate(() => openDrawer('Shyvana'));
  assert.match(await page.textContent('#drawer-body .dr-head + .dr-actions + p.empty-hint'), /^Her kit was remade in 2026 after these statistics/);
  await page.keyboard.press('Escape');
});
