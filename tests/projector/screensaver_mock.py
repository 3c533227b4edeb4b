'''The freedesktop screen saver service's Inhibit and UnInhibit, for python-dbusmock, as countdown's
tests need them. State() tells, as JSON, every Inhibit asked and the cookies still held.
'''

import json

import dbus

BUS_NAME = 'org.freedesktop.ScreenSaver'
MAIN_OBJ = '/org/freedesktop/ScreenSaver'
MAIN_IFACE = 'org.freedesktop.ScreenSaver'
SYSTEM_BUS = False

TEST_IFACE = 'org.countdown.Test'


def load(mock, parameters):
    mock.asked = []  # (application, reason) of every Inhibit
    mock.held = set()  # cookies not yet given back

    def inhibit(self, application, reason):
        self.asked.append((str(application), str(reason)))
        cookie = 1000 + len(self.asked)
        self.held.add(cookie)
        return dbus.UInt32(cookie)

    def uninhibit(self, cookie):
        self.held.discard(int(cookie))

    def state(self):
        return json.dumps({'asked': self.asked, 'held': sorted(self.held)})

    mock.AddMethods(MAIN_IFACE, [('Inhibit', 'ss', 'u', inhibit), ('UnInhibit', 'u', '', uninhibit)])
    mock.AddMethods(TEST_IFACE, [('State', '', 's', state)])
