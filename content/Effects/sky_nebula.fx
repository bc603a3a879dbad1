// The sky itself. It is drawn after the planets, which spare it the pixels they cover.
texture tex0

pass
    cull none
    depthwrite off
    lighting off
    color texture
    address clamp
    filter linear
