'use strict';
// The page's saves (web/saves.js) against a stand-in of the module's file system and of the
// page: commits are written out in batches, one write-out at a time, at once when the page is
// hidden, and never over saves that could not be read in. Run: node --test web/saves-test.js

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const test = require('node:test');
const vm = require('vm');

// A page with saves.js loaded: the module's FS records each syncfs and holds its callback
// until the test completes it; timers run when the test says so.
function loadPage({ readError = null, mountThrows = false } = {}) {
  const page = { syncs: [], timers: new Map(), nextTimer: 1, listeners: {}, warnings: [] };
  const on = (target) => (name, fn) => { (page.listeners[target + ':' + name] ??= []).push(fn); };
  const context = {
    Module: {},
    IDBFS: {},
    FS: {
      mkdirTree: () => {},
      mount: () => { if (mountThrows) throw new Error('no IndexedDB'); },
      syncfs: (populate, done) => page.syncs.push({ populate, done }),
    },
    document: { visibilityState: 'visible', addEventListener: on('document') },
    window: { addEventListener: on('window') },
    console: { warn: (text) => page.warnings.push(text) },
    setTimeout: (fn) => { const id = page.nextTimer++; page.timers.set(id, fn); return id; },
    clearTimeout: (id) => page.timers.delete(id),
  };
  vm.runInNewContext(fs.readFileSync(path.join(__dirname, 'saves.js'), 'utf8'), context);
  page.saves = context.Module.mowhouseSaves;
  page.runTimers = () => {
    const due = [...page.timers.values()];
    page.timers.clear();
    due.forEach((fn) => fn());
  };
  page.writes = () => page.syncs.filter((s) => !s.populate);
  page.hide = () => {
    context.document.visibilityState = 'hidden';
    (page.listeners['document:visibilitychange'] ?? []).forEach((fn) => fn());
  };
  page.mounted = null;
  page.saves.mount('/saves', (ok) => { page.mounted = ok; });
  if (!mountThrows) page.syncs.shift().done(readError); // the read-in
  else page.runTimers();
  return page;
}

test('commits made close together go out in one write-out', () => {
  const page = loadPage();
  assert.strictEqual(page.mounted, true);
  page.saves.request();
  page.saves.request();
  page.saves.request();
  assert.strictEqual(page.writes().length, 0, 'nothing before the batch is due');
  page.runTimers();
  assert.strictEqual(page.writes().length, 1);
  page.writes()[0].done(null);
  assert.strictEqual(page.saves.written, 1);
  assert.ok(page.saves.idle());
});

test('a commit during a write-out goes out right after it, once', () => {
  const page = loadPage();
  page.saves.flush();
  page.saves.request();
  page.runTimers();
  page.saves.flush();
  assert.strictEqual(page.writes().length, 1, 'one write-out at a time');
  assert.ok(!page.saves.idle());
  page.writes()[0].done(null);
  assert.strictEqual(page.writes().length, 2, 'the commits made meanwhile follow');
  page.writes()[1].done(null);
  assert.strictEqual(page.writes().length, 2);
  assert.ok(page.saves.idle());
});

test('hiding the page writes out at once, without waiting for the batch', () => {
  const page = loadPage();
  page.saves.request();
  page.hide();
  assert.strictEqual(page.writes().length, 1);
  assert.strictEqual(page.timers.size, 0, 'the pending batch went with it');
});

test('a failed write-out is counted and the next commit tries again', () => {
  const page = loadPage();
  page.saves.flush();
  page.writes()[0].done(new Error('quota'));
  assert.strictEqual(page.saves.failed, 1);
  page.saves.flush();
  assert.strictEqual(page.writes().length, 2);
});

for (const [name, options] of [['could not be read in', { readError: new Error('read failed') }],
                               ['could not be mounted', { mountThrows: true }]]) {
  test('saves that ' + name + ' are never written over', () => {
    const page = loadPage(options);
    assert.strictEqual(page.mounted, false);
    assert.strictEqual(page.warnings.length, 1);
    page.saves.request();
    page.runTimers();
    page.saves.flush();
    page.hide();
    assert.strictEqual(page.writes().length, 0);
  });
}
