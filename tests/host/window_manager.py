"""The one job of a window manager that xdotool cannot do without one."""

import ctypes
from ctypes import c_int, c_long, c_ulong, c_void_p

CLIENT_MESSAGE = 33
LONG_FORMAT = 32


class ClientMessage(ctypes.Structure):
    """An X event of that type, with room to be read as any X event."""

    _fields_ = [
        ("type", c_int),
        ("serial", c_ulong),
        ("send_event", c_int),
        ("display", c_void_p),
        ("window", c_ulong),
        ("message_type", c_ulong),
        ("format", c_int),
        ("data", c_long * 24),
    ]


def ask_to_close(display_name, window):
    """Sends a window the request that its close button sends."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = c_void_p
    display = c_void_p(x11.XOpenDisplay(display_name.encode()))

    message = ClientMessage(type=CLIENT_MESSAGE, window=window, format=LONG_FORMAT)
    message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", False)
    message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    x11.XSendEvent(display, c_ulong(window), False, c_long(0), ctypes.byref(message))
    x11.XCloseDisplay(display)
