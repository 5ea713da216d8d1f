[
  {"time": 3,  "monsterId": 1,  "count": 3,  "timeInterval": 3,    "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["1_1_1"]},
  {"time": 14, "monsterId": 1,  "count": 5,  "timeInterval": 1.8,  "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["1_1_1"]},
  {"time": 27, "monsterId": 1,  "count": 3,  "timeInterval": 2,    "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["1_1_2"]},
  {"time": 38, "monsterId": 8,  "count": 6,  "timeInterval": 1,    "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["1_1_1"]},
  {"time": 43, "monsterId": 2,  "count": 2,  "timeInterval": 2,    "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["1_1_a"]},
  {"time": 47, "monsterId": 2,  "count": 2,  "timeInterval": 2,    "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["1_1_b"]},
  {"time": 52, "monsterId": 28, "count": 1,  "timeInterval": 0,    "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["1_1_2"]},
  {"time": 56, "monsterId": 1,  "count": 11, "timeInterval": 0.75, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["1_1_1"]},
  {"time": 60, "monsterId": 8,  "count": 8,  "timeInterval": 1,    "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["1_1_2"]}
]
