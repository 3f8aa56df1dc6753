#!/usr/bin/env node
'use strict';
// The web build played in a real browser, headless: the page loads and reaches the garden, a
// finger drags up from low on the screen and holds for a few seconds (the character walks up
// the lawn and mows), a screenshot is taken, and after a reload of the page the saved progress
// is read back; then the mouse drags as the finger did. Prints the figures (module size, load time, frames per second) as one JSON
// line, then "1 passed, 0 failed" or the failure.
//
// Run: NODE_PATH=/usr/share/nodejs node web/browser-test.js BUILD_DIR [SCREENSHOT.png]

const fs = require('fs');
const path = require('path');
const { Devtools, sleep, waitFor } = require('./Devtools');
const { serve } = require('./serve');

const kWidth = 540;
const kHeight = 960;
const kGameScene = 2;

function check(condition, what) {
  if (!condition) throw new Error(what);
}

// What the page said, for the failure message.
const lines = [];

async function main() {
  const dir = process.argv[2];
  const shot = process.argv[3];
  check(dir && fs.existsSync(path.join(dir, 'mowhouse.wasm')), 'usage: browser-test.js BUILD_DIR [SHOT.png]');
  const figures = {
    wasmBytes: fs.statSync(path.join(dir, 'mowhouse.wasm')).size,
    jsBytes: fs.statSync(path.join(dir, 'mowhouse.js')).size,
  };

  const server = await serve(dir, 0);
  const url = 'http://127.0.0.1:' + server.address().port + '/index.html';
  const browser = await Devtools.launch(process.env.CHROMIUM || 'chromium', ['--window-size=' + kWidth + ',' + kHeight]);
  try {
    const page = await browser.openPage();
    page.on('Runtime.consoleAPICalled', (event) => {
      lines.push(event.args.map((a) => (a.value !== undefined ? String(a.value) : a.description ?? '')).join(' '));
    });
    page.on('Runtime.exceptionThrown', (event) => lines.push('[exception] ' + event.exceptionDetails.text));
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride',
                    { width: kWidth, height: kHeight, deviceScaleFactor: 1, mobile: true });
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });

    const state = async () => JSON.parse(
      await page.evaluate("typeof Module == 'object' && Module.calledRun ? Module.ccall('mowhouse_state', 'string') : 'null'"));
    const probe = async (at) => JSON.parse(await page.evaluate(
      'Module.ccall("mowhouse_probe", "string", ["string"], [' + JSON.stringify(at) + '])'));
    // Frames per second over `ms` of wall time, from the game's own frame counter.
    const fps = async (ms) => {
      const a = await state();
      const t0 = Date.now();
      await sleep(ms);
      const b = await state();
      return Math.round(((b.frame - a.frame) * 1000 / (Date.now() - t0)) * 10) / 10;
    };
    const load = async () => {
      const started = Date.now();
      await page.send('Page.navigate', { url });
      await waitFor('the first frame', async () => (await state())?.frame > 0, 60000);
      const firstFrame = Date.now() - started;
      await waitFor('the garden', async () => (await state())?.scene === kGameScene, 60000);
      return { firstFrame, garden: Date.now() - started };
    };

    const first = await load();
    figures.firstFrameMs = first.firstFrame;
    figures.gardenMs = first.garden;
    await sleep(1500); // the camera settles behind the character
    figures.fpsStanding = await fps(3000);

    const before = await probe('Character');
    check(before, 'no Character in the garden');
    // The thumb goes down low on the screen, pushes up and holds: the joystick walks the
    // character up the lawn, its mower cutting the grass on the way.
    const finger = (type, y) => page.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x: kWidth / 2, y, id: 1 }] });
    await finger('touchStart', kHeight * 0.8);
    for (let step = 1; step <= 5; ++step) {
      await sleep(20);
      await finger('touchMove', kHeight * (0.8 - 0.02 * step));
    }
    figures.fpsMowing = await fps(4000);
    if (shot) {
      const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
      fs.writeFileSync(shot, Buffer.from(data, 'base64'));
    }
    await finger('touchEnd', kHeight * 0.7);
    const after = await probe('Character');
    const walked = after.position[2] - before.position[2];
    figures.walked = Math.round(walked * 100) / 100;
    check(walked > 5, 'the drag did not walk the character up the lawn (moved ' + walked + ')');
    check(lines.some((l) => l.includes('CIMMM')), 'mowing paid no bale');

    // The saves reach the browser's storage within half a second of the commit; then reload.
    await waitFor('the saves written out', () => page.evaluate(
      'Module.mowhouseSaves.idle() && Module.mowhouseSaves.written > 0'), 10000);
    const saved = await state();
    check(saved.prefs.FirstPlayValue === 1, 'the first run was not stored');
    const reloaded = await load();
    figures.reloadGardenMs = reloaded.garden;
    await sleep(500);
    const resumed = await state();
    check(JSON.stringify(resumed.prefs) === JSON.stringify(saved.prefs),
          'the reloaded page has other progress: ' + JSON.stringify(resumed.prefs) + ' after ' +
          JSON.stringify(saved.prefs));
    // A page that found its saves does not set up a first run again: nothing to write.
    check(resumed.commits === 0, 'the reloaded page wrote ' + resumed.commits + ' commits: its saves were not found');

    // The mouse reaches the same pointer path as the finger: a press and a drag up walks too.
    const from = await probe('Character');
    const mouse = (type, y) => page.send('Input.dispatchMouseEvent', {
      type, x: kWidth / 2, y, button: 'left', buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1 });
    await mouse('mousePressed', kHeight * 0.8);
    for (let step = 1; step <= 5; ++step) {
      await sleep(20);
      await mouse('mouseMoved', kHeight * (0.8 - 0.02 * step));
    }
    await sleep(2000);
    await mouse('mouseReleased', kHeight * 0.7);
    const to = await probe('Character');
    check(to.position[2] - from.position[2] > 1, 'the mouse drag did not walk the character');

    const errors = lines.filter((l) => l.startsWith('[error]') || l.startsWith('[exception]'));
    check(errors.length === 0, 'the page logged errors:\n' + errors.join('\n'));
    console.log(JSON.stringify(figures));
  } finally {
    await browser.close();
    server.close();
  }
}

main().then(() => {
  console.log('browser test: 1 passed, 0 failed');
}, (error) => {
  console.error('browser test: ' + error.message);
  if (lines.length) console.error('the page said, last:\n' + lines.slice(-20).join('\n'));
  console.log('browser test: 0 passed, 1 failed');
  process.exit(1);
});
