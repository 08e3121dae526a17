// The About panel: the app's version, where the statistics come from and how old they are, the
// data credits and Riot Games' notice. It says nothing of the game's patch until one is known.
'use strict';

const RIOT_NOTICE = "lol.qorv isn't endorsed by Riot Games and doesn't reflect the views or opinions of Riot Games " +
  'or anyone officially involved in producing or managing Riot Games properties. Riot Games, and all associated ' +
  'properties are trademarks or registered trademarks of Riot Games, Inc.';

// The sources of the shipped statistics (the inputs of tools/build_stats) and of what else the page shows.
const DATA_CREDITS = [
  'Games, win rates and lane matchups: OP.GG counters pages, ranked solo/duo, Emerald+, all regions, ' +
    'as collected by the lolMatchupGenerator project.',
  'Ban rates: Lolalytics tier lists, ranked solo/duo, Emerald+, all regions, the 30 days to 2026-07-18, ' +
    'as collected by the lolalytics-rankings project.',
  "Champion names, titles, classes and portraits: Riot Games' Data Dragon.",
  'Champion profiles, famous counters and synergies: written by hand for lol.qorv.',
];

function renderAbout(m) {
  $('#about').hidden = !m.about;
  if (!m.about) return;
  const src = Engine.dataSource();
  const rank = src.rank.replace('_plus', '+');
  const patches = src.patches.join(' + ');
  let html = '<h2>About lol.qorv</h2>' +
    `<p class="about-version">${m.app.version ? `Version ${esc(m.app.version)}` : 'Page served without the desktop app'}</p>` +
    '<h3>Statistics</h3><table class="roles-table about-stats">' +
    `<tr><th>Source</th><td>${esc(src.source)}</td></tr>` +
    `<tr><th>Rank</th><td>${esc(rank.charAt(0).toUpperCase() + rank.slice(1))}</td></tr>` +
    `<tr><th>Patches</th><td>${esc(patches)}</td></tr>` +
    `<tr><th>Collected</th><td>${esc(src.generated)}</td></tr></table>`;
  if (m.dataAge) {
    html += '<h3>Data age</h3><p class="about-age">' +
      `The game is on patch ${esc(m.dataAge.game)} (${esc(m.game.from)}); these statistics cover patches ${esc(patches)}, ` +
      `collected up to ${esc(src.generated)}. Balance changes since then are not in the win rates, pick rates ` +
      'and lane matchups, and champions released since have no statistics of their own: the advisor estimates ' +
      'them from their kit.</p>';
  }
  html += `<h3>Data credits</h3><ul class="about-credits">${DATA_CREDITS.map(c => `<li>${esc(c)}</li>`).join('')}</ul>` +
    '<p>The code is free software under the MIT licence.</p>' +
    `<h3>Legal</h3><p class="about-notice">${esc(RIOT_NOTICE)}</p>`;
  setHtml($('#about-body'), html);
}
