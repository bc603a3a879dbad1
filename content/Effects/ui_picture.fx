// A picture that covers the screen.
texture tex0

pass
    blend off
    color texture
    alpha one
    address clamp
    filter linear
