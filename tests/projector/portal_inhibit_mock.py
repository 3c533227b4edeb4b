'''The desktop portal's Inhibit interface, for python-dbusmock, as countdown's tests need it.

Each Inhibit makes a request object whose Close lets it go. State() tells, as JSON, every Inhibit
asked and the requests still held; SetDelay(seconds) makes later answers come late, as a busy
portal's do.
'''

import json
import time

import dbus

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.Inhibit'
SYSTEM_BUS = False

REQUEST_IFACE = 'org.freedesktop.portal.Request'
TEST_IFACE = 'org.countdown.Test'


def load(mock, parameters):
    mock.asked = []  # (window, flags, reason) of every Inhibit
    mock.held = set()  # request paths not yet closed
    mock.delay = 0.0

    def close(request):
        mock.held.discard(request.path)

    def inhibit(self, window, flags, options):
        time.sleep(self.delay)
        self.asked.append((str(window), int(flags), str(options.get('reason', ''))))
        path = f'{MAIN_OBJ}/request/countdown/t{len(self.asked)}'
        self.AddObject(path, REQUEST_IFACE, {}, [('Close', '', '', close)])
        self.held.add(path)
        return dbus.ObjectPath(path)

    def state(self):
        return json.dumps({'asked': self.asked, 'held': sorted(self.held)})

    def set_delay(self, seconds):
        self.delay = float(seconds)

    mock.AddMethods(MAIN_IFACE, [('Inhibit', 'sua{sv}', 'o', inhibit)])
    mock.AddMethods(TEST_IFACE, [('State', '', 's', state), ('SetDelay', 'd', '', set_delay)])
