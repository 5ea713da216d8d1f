[
  {"time": 2,  "monsterId": 1,  "count": 5,  "timeInterval": 1.4,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["1_2_1"]},
  {"time": 10, "monsterId": 8,  "count": 6,  "timeInterval": 1,    "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["1_2_2"]},
  {"time": 18, "monsterId": 2,  "count": 4,  "timeInterval": 1.3,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["1_2_a"]},
  {"time": 28, "monsterId": 5,  "count": 1,  "timeInterval": 0,    "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["1_2_2"]},
  {"time": 30, "monsterId": 1,  "count": 7,  "timeInterval": 0.85, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["1_2_2"]},
  {"time": 36, "monsterId": 5,  "count": 1,  "timeInterval": 0,    "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["1_2_1"]},
  {"time": 37, "monsterId": 2,  "count": 6,  "timeInterval": 0.85, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["1_2_b"]},
  {"time": 48, "monsterId": 28, "count": 1,  "timeInterval": 0,    "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["1_2_1"]},
  {"time": 52, "monsterId": 5,  "count": 3,  "timeInterval": 2.65, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["1_2_2"]},
  {"time": 53, "monsterId": 1,  "count": 11, "timeInterval": 0.85, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["1_2_1"]},
  {"time": 57, "monsterId": 8,  "count": 13, "timeInterval": 0.6,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["1_2_2"]},
  {"time": 64, "monsterId": 2,  "count": 6,  "timeInterval": 0.8,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["1_2_a", "1_2_b"]}
]
