[
  {"time": 5, "timeInterval": 1.5, "monsterId": 9, "monsterType": 1, "monsterLevel": 25, "monsterGrade": 1, "count": 3, "path": ["3_1_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 16, "monsterType": 1, "monsterLevel": 25, "monsterGrade": 1, "count": 3, "path": ["3_1_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 34, "monsterType": 1, "monsterLevel": 25, "monsterGrade": 1, "count": 1, "path": ["3_1_1", "3_1_2", "3_1_3"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 13, "monsterType": 1, "monsterLevel": 25, "monsterGrade": 1, "count": 4, "path": ["3_1_a", "3_1_b", "3_1_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 16, "monsterType": 1, "monsterLevel": 25, "monsterGrade": 1, "count": 4, "path": ["3_1_1", "3_1_2", "3_1_3"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 9, "monsterType": 1, "monsterLevel": 25, "monsterGrade": 1, "count": 5, "path": ["3_1_1", "3_1_2", "3_1_3"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 35, "monsterType": 1, "monsterLevel": 25, "monsterGrade": 1, "count": 1, "path": ["3_1_1", "3_1_2", "3_1_3"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 13, "monsterType": 1, "monsterLevel": 25, "monsterGrade": 1, "count": 5, "path": ["3_1_a", "3_1_b", "3_1_c"]}
]
