async function download({ url, form, ownOriginOnly, largestReply }, signal, tell) {
  if (ownOriginOnly && new URL(url, location.href).origin !== location.origin) {
    throw new Error('it is not on this site');
  }
  const post = { method: 'POST', body: form, headers: { 'Content-Type': 'application/x-www-form-urlencoded' } };
  const response = await fetch(url, { signal, mode: ownOriginOnly ? 'same-origin' : 'cors', ...(form !== null && post) });
  if (!response.ok) {
    throw new Error(`the server answered ${response.status}`);
  }
  tell({ kind: 'opened' });

  const stated = Math.min(Number(response.headers.get('Content-Length')) || 0, largestReply);
  const reader = response.body?.getReader();
  const chunks = [];
  let loaded = 0;
  for (let chunk; (chunk = (await reader?.read())?.value);) {
    loaded += chunk.length;
    if (loaded > largestReply) {
      throw new Error('the reply is too large');
    }
    chunks.push(chunk);
    // A reply that was compressed on its way outgrows its stated length.
    tell({ kind: 'progressed', loaded, total: stated > 0 ? Math.max(stated, loaded) : 0 });
  }
  return new Uint8Array(await new Blob(chunks).arrayBuffer());
}

/** Carries out one of the game's requests, and tells `listener` how it goes: never before returning. */
export async function transfer(order, listener) {
  const aborter = new AbortController();
  let watchdog;
  const rewindWatchdog = () => {
    clearTimeout(watchdog);
    watchdog = setTimeout(() => aborter.abort(new Error('the server does not answer')), order.stallSeconds * 1000);
  };
  const tell = (news) => {
    rewindWatchdog();
    listener.call(news);
  };

  rewindWatchdog();
  const outcome = await download(order, aborter.signal, tell).then(
    (body) => ({ kind: 'completed', body }),
    (error) => {
      aborter.abort();
      return { kind: 'failed', reason: String(error.message) };
    });
  clearTimeout(watchdog);
  listener.call(outcome);
  listener.delete();
}
