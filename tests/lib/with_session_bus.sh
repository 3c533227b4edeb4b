#!/usr/bin/env bash
# Runs a command on a D-Bus session bus of its own, then ends the bus. The bus starts on demand only
# what its own service folder holds: with --accessibility the accessibility bus's launcher, otherwise
# nothing. The desktop's folders are not read, so no desktop portal, screen saver or input-method
# service installed on this machine can start and answer in place of a test's stand-in; the stand-ins
# are started by the test itself.
#   tests/lib/with_session_bus.sh [--accessibility] COMMAND [ARGS...]
set -euo pipefail
bus_dir=$(mktemp -d)
trap 'rm -rf "$bus_dir"' EXIT
trap 'exit 1' INT TERM
mkdir "$bus_dir/services"

if [ "${1:-}" = --accessibility ]; then
    shift
    launcher=""
    for folder in /usr/local/share/dbus-1/services /usr/share/dbus-1/services; do
        if [ -f "$folder/org.a11y.Bus.service" ]; then
            launcher=$folder/org.a11y.Bus.service
            break
        fi
    done
    [ -n "$launcher" ] || { echo "session bus: no org.a11y.Bus.service (at-spi2-core) to start" >&2; exit 1; }
    cp "$launcher" "$bus_dir/services/"
fi

# The desktop's session bus, limits as dbus's own session.conf sets them, less its standard service
# folders and the local additions that could bring more.
cat >"$bus_dir/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:tmpdir=$bus_dir</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$bus_dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
  <limit name="service_start_timeout">120000</limit>
  <limit name="auth_timeout">240000</limit>
</busconfig>
CONF

# A desktop's own accessibility bus, named in the environment, is not this session's.
unset AT_SPI_BUS_ADDRESS
dbus-run-session --config-file="$bus_dir/session.conf" -- "$@"
