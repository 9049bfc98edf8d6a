#!/usr/bin/env bash
# Makes the Python environment of the voice tools: the natural voice (Piper) for tools/make_voices.py
# and the speech recogniser (Whisper through transformers) for tools/listen_voices.py.
#
#     tools/voice-env.sh            # creates or completes build/voice-env, prints its python
#
# Only the content tools need it: the game, its build and its tests never do. The folder is under
# build/ (ALIFBA_VOICE_ENV names another), so it is never committed. The models themselves are
# downloaded by the tools, by name, into the usual Hugging Face cache.
set -euo pipefail
cd "$(dirname "$0")/.."
env_dir=${ALIFBA_VOICE_ENV:-build/voice-env}
if [ ! -x "$env_dir/bin/python" ]; then
  python3 -m venv "$env_dir"
fi
py="$env_dir/bin/python"
if ! "$py" -c 'import piper, transformers, torch, huggingface_hub' 2>/dev/null; then
  "$py" -m pip install -q --upgrade pip
  # The recogniser runs on the CPU; piper brings onnxruntime for the voice.
  "$py" -m pip install -q piper-tts huggingface_hub transformers torch
fi
echo "$py"
