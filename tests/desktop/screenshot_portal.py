# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""Screenshots of the whole screen through the desktop's screenshot portal
(org.freedesktop.portal.Screenshot), as any program may take them: GNOME
Shell's own screenshot interface answers only the portal and a few services
of GNOME's own (since GNOME 49, not gnome-screenshot either).

A screenshot taken without asking the user (interactive false) needs the
user's leave, kept in the permission store; the portal asks for it in a
dialog the first time. The session is a private one, so it is given here,
as the user would give it once in that dialog."""

import shutil

from gi.repository import Gio, GLib

PORTAL = ("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop")
PERMISSION_STORE = ("org.freedesktop.impl.portal.PermissionStore", "/org/freedesktop/impl/portal/PermissionStore",
                    "org.freedesktop.impl.portal.PermissionStore")


class ScreenshotPortal:
    def __init__(self, timeout=30):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self.timeout = timeout
        self.taken = 0
        # Programs that are not sandboxed have the empty application id.
        self.bus.call_sync(*PERMISSION_STORE, "SetPermission",
                           GLib.Variant("(sbssas)", ("screenshot", True, "screenshot", "", ["yes"])),
                           None, Gio.DBusCallFlags.NONE, 10000, None)

    def take(self, path):
        """Takes a screenshot and puts it at PATH; returns PATH."""
        self.taken += 1
        token = f"slopometer{self.taken}"
        sender = self.bus.get_unique_name()[1:].replace(".", "_")
        request = f"/org/freedesktop/portal/desktop/request/{sender}/{token}"
        loop = GLib.MainLoop()
        answer = []
        timed_out = []

        def on_response(_connection, _sender, _path, _interface, _signal, parameters):
            answer.append(parameters.unpack())
            loop.quit()

        def on_timeout():
            timed_out.append(True)
            loop.quit()
            return GLib.SOURCE_REMOVE

        # Subscribed before the call, so that a quick answer is not missed.
        subscription = self.bus.signal_subscribe(PORTAL[0], "org.freedesktop.portal.Request", "Response", request,
                                                 None, Gio.DBusSignalFlags.NONE, on_response)
        timer = GLib.timeout_add_seconds(self.timeout, on_timeout)
        try:
            self.bus.call_sync(*PORTAL, "org.freedesktop.portal.Screenshot", "Screenshot",
                               GLib.Variant("(sa{sv})", ("", {"handle_token": GLib.Variant("s", token),
                                                              "interactive": GLib.Variant("b", False)})),
                               None, Gio.DBusCallFlags.NONE, self.timeout * 1000, None)
            loop.run()
        finally:
            self.bus.signal_unsubscribe(subscription)
            if not timed_out:
                GLib.source_remove(timer)
        if not answer:
            raise RuntimeError(f"the screenshot portal did not answer within {self.timeout} s")
        response, results = answer[0]
        if response != 0 or "uri" not in results:
            raise RuntimeError(f"the screenshot portal took no screenshot (response {response}, {results})")
        shutil.move(GLib.filename_from_uri(results["uri"])[0], path)
        return path
