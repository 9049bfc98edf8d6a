#!/usr/bin/env bash
# Installs the Debian packages the content tools need beside what building and testing need
# (scripts/deps.sh): sox, ffmpeg's loudness meter and the Vorbis encoder for the voices and effects,
# fluidsynth with a General MIDI sound font and mido for the music, and Python's venv for the voice
# tools' own environment (tools/voice-env.sh). Playing and testing need none of them.
set -euo pipefail
exec bash "$(dirname "$0")/../scripts/deps.sh" \
  sox ffmpeg vorbis-tools fluidsynth fluid-soundfont-gm python3-mido python3-venv
