// The badge of a bonus: its colour is added, and its alpha darkens what lies behind.
texture tex0

pass
    blend one invsrcalpha
    address clamp
    color texture
    alpha texture
