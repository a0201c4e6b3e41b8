#pragma once

#include <QString>
#include <QUrl>

// Where update files may come from: HTTPS anywhere, plain HTTP only to this machine's
// loopback address (which never leaves the machine). Anything else is refused before a
// single byte is fetched. The error names the URL and the reason.
bool IsAllowedUpdateUrl(const QUrl& url, QString* error);

// True for 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackUrl(const QUrl& url);
