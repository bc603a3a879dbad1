// Discharge crawling over the player's cockpit or a jammed gun, faded by vertex alpha.
texture tex0

pass
    cull back
    color texture
    alpha vertex
